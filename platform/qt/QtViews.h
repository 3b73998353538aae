#pragma once
// Widgets painted from the layer's display lists: the picture box canvas (with its xor overlay),
// the graph, the print preview, lines and shapes.
#include <QWidget>
#include <functional>

#include "platform/ui/Drawing.h"

namespace ui::qt {

// A view whose size is decided by a layout tells its control (so scales and hit tests match).
class SizedView : public QWidget {
 public:
  using QWidget::QWidget;
  std::function<void(QSize)> onResize;

 protected:
  void resizeEvent(QResizeEvent* e) override;
};

class CanvasView : public SizedView {
 public:
  CanvasView(PictureBox& model, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  PictureBox& model_;
};

class GraphView : public SizedView {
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
