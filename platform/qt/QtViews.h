#pragma once
// Widgets painted from the layer's display lists: the picture box canvas (with its xor overlay),
// the graph, the print preview, lines and shapes.
#include <QScrollArea>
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

// The print engine's own preview: the current page on a sheet, scaled by the zoom (100 % fits the
// sheet into the visible area), in a scroll area for larger zooms.
class PreviewView : public QWidget {
 public:
  PreviewView(PrintPreview& model, QWidget* parent);
  // Sizes the sheet for the zoom and the visible area.
  void relayout(QSize visible);

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  double scale_ = 0.05;
  PrintPreview& model_;
};

class PreviewArea : public QScrollArea {
 public:
  PreviewArea(PrintPreview& model, QWidget* parent);
  QSize sizeHint() const override { return {360, 460}; }
  void relayout() { view_->relayout(viewport()->size()); }

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  PreviewView* view_;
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
