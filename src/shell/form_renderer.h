#pragma once
#include <QRect>
#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

#include "view/control.h"

class BrowserView;
class ControlWidget;
class PictureCache;
class QLineEdit;
class QScrollBar;
class QWidget;

// One widget per control of the Form, made once. sync() compares every control with what was
// last applied to its widget and touches only what differs.
class FormRenderer {
 public:
  // windowControl is drawn by the window itself and gets no widget.
  FormRenderer(Game& game, const std::vector<Control*>& controls, QWidget& root, PictureCache& pictures,
               const Control* windowControl);
  FormRenderer(const FormRenderer&) = delete;
  FormRenderer& operator=(const FormRenderer&) = delete;

  void sync();
  // Every control drawn zoom times larger from the next sync on; 1 is the classic size.
  void setZoom(double zoom);
  double zoom() const { return zoom_; }
  // How many times a widget has been changed by sync().
  std::size_t touched() const { return touched_; }
  QWidget* widgetFor(const Control& control) const;
  // The next sync draws every text and picture again, as after a change of language.
  void relabel() { relabel_ = true; }

 private:
  struct Applied {
    QRect geometry;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool visible = false, enabled = false, tracking = false;
    int zOrder = 0;
    std::string picture, caption, toolTip;
    int value = 0, min = 0, max = 0, smallChange = 0, largeChange = 0;
    ControlStyle style;
  };
  struct Binding {
    Control* control = nullptr;
    QWidget* widget = nullptr;
    ControlWidget* view = nullptr;
    QLineEdit* edit = nullptr;
    QScrollBar* bar = nullptr;
    BrowserView* browser = nullptr;
    int parent = -1;  // binding of the container, -1 for the window
    bool fresh = true;
    bool rezoom = false;  // place, font and picture to be applied again at a new zoom
    Applied last;
  };

  void create(std::size_t i, QWidget& root, std::size_t depth);
  void makeWidget(std::size_t i, QWidget* parent);
  bool apply(Binding& b);
  bool applyGeometry(Binding& b);
  bool applyContent(Binding& b);
  bool applyScrollBar(Binding& b);
  bool applyState(Binding& b);
  void restack(int parent);

  Game& game_;
  PictureCache& pictures_;
  std::vector<Binding> bindings_;
  std::vector<std::vector<std::size_t>> children_;  // by parent + 1, in creation order
  std::vector<std::vector<std::size_t>> stacking_;  // by parent + 1, back to front as applied
  std::vector<bool> restackParent_;                 // by parent + 1
  std::unordered_map<const Control*, std::size_t> indexOf_;
  std::size_t touched_ = 0;
  double zoom_ = 1;
  bool applyingBar_ = false;
  bool relabel_ = false;
};
