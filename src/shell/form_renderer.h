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

// One widget per control of the Form, made when the control is first shown on screen (itself and
// every container around it), so a start screen costs only the widgets it shows. sync() compares
// every made widget's control with what was last applied and touches only what differs.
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
  // The control's widget, made and brought in line now if it was not needed before.
  QWidget* widgetFor(const Control& control);
  // The next sync draws every text and picture again, as after a change of language.
  void relabel() { relabel_ = true; }

 private:
  // What the walk of every sync reads for a widget not yet made comes first, to touch few cache
  // lines: the walk runs ten times a second while the ticker scrolls.
  struct Applied {
    std::string picture;
    QRect geometry;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool visible = false, enabled = false, tracking = false;
    int zOrder = 0;
    std::string caption, toolTip;
    int value = 0, min = 0, max = 0, smallChange = 0, largeChange = 0;
    ControlStyle style;
  };
  struct Binding {
    Control* control = nullptr;
    QWidget* widget = nullptr;
    int parent = -1;  // binding of the container, -1 for the window
    bool ranked = false;
    bool fresh = true;
    bool rezoom = false;  // place, font and picture to be applied again at a new zoom
    Applied last;
    ControlWidget* view = nullptr;
    QLineEdit* edit = nullptr;
    QScrollBar* bar = nullptr;
    BrowserView* browser = nullptr;
    std::size_t rank = 0;  // place among all widgets made at once: siblings of equal ZOrder stack by it
    std::vector<std::string> namedUnmade;  // pictures named before the widget was made, by last naming
  };

  void rank(std::size_t i, std::size_t depth, std::size_t& next);
  bool shownOnScreen(std::size_t i) const;
  void noteUnmadePicture(Binding& b);
  void make(std::size_t i);
  void makeWidget(std::size_t i, QWidget* parent);
  void adopt(std::size_t i);
  void giveNamedPictures(Binding& b);
  bool apply(Binding& b);
  bool applyGeometry(Binding& b);
  bool applyContent(Binding& b);
  bool applyScrollBar(Binding& b);
  bool applyState(Binding& b);
  void restack(int parent);

  Game& game_;
  QWidget& root_;
  PictureCache& pictures_;
  std::vector<Binding> bindings_;
  std::vector<std::vector<std::size_t>> children_;  // made widgets by parent + 1, by rank
  std::vector<std::vector<std::size_t>> stacking_;  // by parent + 1, back to front as applied
  std::vector<bool> restackParent_;                 // by parent + 1
  std::unordered_map<const Control*, std::size_t> indexOf_;
  std::size_t touched_ = 0;
  double zoom_ = 1;
  bool applyingBar_ = false;
  bool relabel_ = false;
};
