#pragma once
// Widgets painted from the layer's display lists: the picture box canvas (with its xor overlay),
// the graph, the print preview, lines and shapes.
#include <QWidget>

#include "platform/ui/Drawing.h"

namespace ui::qt {

class CanvasView : public QWidget {
 public:
  CanvasView(PictureBox& model, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  PictureBox& model_;
};

class GraphView : public QWidget {
 public:
  GraphView(Graph& model, QWidget* parent);
  QSize sizeHint() const override { return {320, 220}; }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  Graph& model_;
};

// The print engine's own preview: the current page on a sheet, scaled by the zoom.
class PreviewView : public QWidget {
 public:
  PreviewView(PrintPreview& model, QWidget* parent);
  QSize sizeHint() const override { return {360, 460}; }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  PrintPreview& model_;
};

class DecorationView : public QWidget {
 public:
  DecorationView(Control& model, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  Control& model_;
};

}  // namespace ui::qt
