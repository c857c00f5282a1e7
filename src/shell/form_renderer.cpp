/*
 * Keeps a tree of Qt widgets in line with the game's controls. Each control has a binding that
 * holds its widget, once made, and the values last applied; sync passes on what differs and makes
 * a widget when its control first comes on screen. Changes in stacking are collected on the way
 * and carried out at the end of sync. Input goes the other way: typing and bar moves are written
 * to the control and its last values before onChange runs.
 */
#include "shell/form_renderer.h"

#include <QLineEdit>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

#include "shell/browser_view.h"
#include "shell/control_widget.h"
#include "shell/picture_cache.h"
#include "shell/window_language.h"
#include "view/pixel_box.h"

namespace {
// A bar whose Min is above its Max runs the other way: its Min at the left end. The widget's own
// inverted look moves the thumb but not its arrows, so the value is mirrored instead; the mirror
// is its own inverse, from the control to the widget and back.
int BarValue(const Control& c, int value) { return c.Min > c.Max ? c.Min + c.Max - value : value; }

double Pixels(double twips, double zoom) {
  // A value that is not finite lands at 0, and the clamp below bounds what LineBox later casts to
  // int, where an out-of-range double would be undefined.
  if (!std::isfinite(twips)) return 0;
  return std::clamp(twips / kTwipsPerPixel, -1e6, 1e6) * zoom;
}

QRect PixelRect(const Control& c, double zoom) {
  const PixelBox box = ZoomedBox(PixelBoxOf(c), zoom);
  return QRect(box.left, box.top, box.width, box.height);
}

// A line's widget is the box around it, widened by the pen.
QRect LineBox(const Control& c, double zoom) {
  const int pen = static_cast<int>(std::ceil(std::clamp(c.style.lineWidth, 1, 64) * zoom));
  const double x1 = Pixels(c.X1, zoom), y1 = Pixels(c.Y1, zoom), x2 = Pixels(c.X2, zoom), y2 = Pixels(c.Y2, zoom);
  const int left = static_cast<int>(std::floor(std::min(x1, x2))) - pen;
  const int top = static_cast<int>(std::floor(std::min(y1, y2))) - pen;
  const int right = static_cast<int>(std::ceil(std::max(x1, x2))) + pen;
  const int bottom = static_cast<int>(std::ceil(std::max(y1, y2))) + pen;
  // Both corners belong to the rectangle. At zoom 1, a line from pixel 10 to 20 with a pen of 1
  // gets columns 9 to 21, so 13 pixels of width.
  return QRect(QPoint(left, top), QPoint(right, bottom));
}

bool SameStyle(const ControlStyle& a, const ControlStyle& b) {
  // A style field missing from this list would not reach a widget after it is made, unless the
  // zoom or another field changed too.
  return a.fontPt == b.fontPt && a.bold == b.bold && a.color == b.color && a.background == b.background &&
         a.face == b.face && a.lineWidth == b.lineWidth && a.centered == b.centered;
}

bool UsesPicture(ControlKind kind) {
  return kind == ControlKind::Picture || kind == ControlKind::Image || kind == ControlKind::Button;
}
}  // namespace

FormRenderer::FormRenderer(Game& game, const std::vector<Control*>& controls, QWidget& root,
                           PictureCache& pictures, const Control* windowControl)
    : game_(game), root_(root), pictures_(pictures) {
  bindings_.reserve(controls.size());
  for (Control* c : controls) {
    // The window's own control gets no binding, so controls held by it find no container here and
    // become children of root_. A control listed twice keeps its first place.
    if (c == windowControl || indexOf_.count(c) != 0) continue;
    indexOf_.emplace(c, bindings_.size());
    bindings_.emplace_back().control = c;
  }
  std::size_t next = 0;
  for (std::size_t i = 0; i < bindings_.size(); ++i) rank(i, 0, next);
  // Slot 0 is for children of the window and slot i + 1 for those of binding i, so a parent of -1
  // needs no special case.
  children_.resize(bindings_.size() + 1);
  stacking_ = children_;
  restackParent_.assign(bindings_.size() + 1, false);
}

QWidget* FormRenderer::widgetFor(const Control& control) {
  auto it = indexOf_.find(&control);
  if (it == indexOf_.end()) return nullptr;
  // Makes the widget even while the control is hidden; its place in the stacking waits for the
  // next sync.
  make(it->second);
  return bindings_[it->second].widget;
}

// A container ranks before what it holds, as it is made first; a chain of containers that loops
// ends at the window.
void FormRenderer::rank(std::size_t i, std::size_t depth, std::size_t& next) {
  if (bindings_[i].ranked) return;
  const Control* container = bindings_[i].control->parent;
  auto it = container == nullptr ? indexOf_.end() : indexOf_.find(container);
  int parent = -1;
  if (it != indexOf_.end() && depth < bindings_.size()) {
    rank(it->second, depth + 1, next);
    // In a loop the deeper call has already ranked this control. With A in B and B in A, A ends
    // under the window and B under A; going on here would put A under B again and leave
    // shownOnScreen and make without an end.
    if (bindings_[i].ranked) return;
    parent = static_cast<int>(it->second);
  }
  Binding& b = bindings_[i];
  b.parent = parent;
  b.rank = next++;
  b.ranked = true;
}

bool FormRenderer::shownOnScreen(std::size_t i) const {
  for (int at = static_cast<int>(i); at >= 0; at = bindings_[static_cast<std::size_t>(at)].parent) {
    if (!ShownOnScreen(*bindings_[static_cast<std::size_t>(at)].control)) return false;
  }
  return true;
}

// A widget made late must show what one made at start would: a picture that cannot be read keeps
// the last good one named before, so every name given in the meantime is kept (each once, by its
// last naming) for the widget to go through when it is made.
void FormRenderer::noteUnmadePicture(Binding& b) {
  const Control& c = *b.control;
  if (!UsesPicture(c.kind) || c.Picture == b.last.picture) return;
  b.last.picture = c.Picture;
  std::vector<std::string>& names = b.namedUnmade;
  if (c.Picture.empty()) {
    names.clear();
    return;
  }
  // Names A, B, A leave B, A: the widget goes through them in this order, and the last that can be
  // read stays.
  names.erase(std::remove(names.begin(), names.end(), c.Picture), names.end());
  names.push_back(c.Picture);
}

void FormRenderer::giveNamedPictures(Binding& b) {
  for (const std::string& name : b.namedUnmade) {
    // The present name is left out because applyContent gives it right after. Giving a name makes
    // the view read the one before it.
    if (name != b.control->Picture) b.view->setPicture(ShownPicture(name));
  }
  b.namedUnmade = {};
}

// Containers first; the new widget is brought in line with its control at once.
void FormRenderer::make(std::size_t i) {
  Binding& b = bindings_[i];
  if (b.widget != nullptr) return;
  if (b.parent >= 0) make(static_cast<std::size_t>(b.parent));
  makeWidget(i, b.parent < 0 ? &root_ : bindings_[static_cast<std::size_t>(b.parent)].widget);
  // Listed before the next restack, which raises only the widgets it finds in children_.
  adopt(i);
  if (apply(b)) ++touched_;
}

void FormRenderer::adopt(std::size_t i) {
  std::vector<std::size_t>& siblings = children_[static_cast<std::size_t>(bindings_[i].parent + 1)];
  // Inserting by rank gives the same sibling order however late a widget is made; restack relies
  // on it for equal ZOrders.
  const auto after = std::upper_bound(siblings.begin(), siblings.end(), bindings_[i].rank,
                                      [this](std::size_t rank, std::size_t j) { return rank < bindings_[j].rank; });
  siblings.insert(after, i);
}

void FormRenderer::makeWidget(std::size_t i, QWidget* parent) {
  Binding& b = bindings_[i];
  Control& c = *b.control;
  switch (c.kind) {
    case ControlKind::TextBox: {
      b.edit = new QLineEdit(parent);
      // textEdited comes from typing, not from setText, so applyContent cannot set it off. Noting
      // the caption as applied keeps the next sync from writing it back.
      QObject::connect(b.edit, &QLineEdit::textEdited, b.edit, [this, i](const QString& text) {
        Binding& edited = bindings_[i];
        edited.control->Caption = text.toStdString();
        edited.last.caption = edited.control->Caption;
        if (edited.control->onChange != nullptr) edited.control->onChange(game_);
      });
      b.widget = b.edit;
      break;
    }
    case ControlKind::ScrollBar: {
      b.bar = new QScrollBar(Qt::Horizontal, parent);
      b.bar->setFocusPolicy(Qt::NoFocus);
      QObject::connect(b.bar, &QScrollBar::valueChanged, b.bar, [this, i](int value) {
        // Changes made by applyScrollBar end here; otherwise a new range that clamps the old value
        // could overwrite the control's Value and run onChange without the player.
        if (applyingBar_) return;
        Binding& moved = bindings_[i];
        moved.control->Value = BarValue(*moved.control, value);
        moved.last.value = moved.control->Value;
        if (moved.control->onChange != nullptr) moved.control->onChange(game_);
      });
      b.widget = b.bar;
      break;
    }
    case ControlKind::Browser:
      b.browser = new BrowserView(parent);
      b.browser->setZoom(zoom_);
      b.widget = b.browser;
      break;
    default:
      b.view = new ControlWidget(game_, c, pictures_, parent);
      b.view->setZoom(zoom_);
      b.widget = b.view;
      break;
  }
}

bool FormRenderer::applyGeometry(Binding& b) {
  const Control& c = *b.control;
  Applied& last = b.last;
  if (c.kind == ControlKind::Line) {
    if (!b.fresh && !b.rezoom && c.X1 == last.x1 && c.Y1 == last.y1 && c.X2 == last.x2 && c.Y2 == last.y2 &&
        c.style.lineWidth == last.style.lineWidth) {
      return false;
    }
    last.x1 = c.X1, last.y1 = c.Y1, last.x2 = c.X2, last.y2 = c.Y2;
    last.geometry = LineBox(c, zoom_);
    b.widget->setGeometry(last.geometry);
    // The view draws in its own pixels: a line from 10 to 20 in a box starting at 9 runs from 1 to
    // 11.
    const QPointF origin = last.geometry.topLeft();
    b.view->setLine(QPointF(Pixels(c.X1, zoom_), Pixels(c.Y1, zoom_)) - origin,
                    QPointF(Pixels(c.X2, zoom_), Pixels(c.Y2, zoom_)) - origin);
    return true;
  }
  const QRect geometry = PixelRect(c, zoom_);
  if (!b.fresh && !b.rezoom && geometry == last.geometry) return false;
  last.geometry = geometry;
  b.widget->setGeometry(geometry);
  return true;
}

bool FormRenderer::applyContent(Binding& b) {
  const Control& c = *b.control;
  Applied& last = b.last;
  bool changed = false;
  if (b.fresh || b.rezoom || !SameStyle(c.style, last.style)) {
    last.style = c.style;
    if (b.view != nullptr) b.view->setControlStyle(c.style);
    if (b.edit != nullptr) b.edit->setFont(FontFor(c.style, zoom_));
    changed = true;
  }
  // A new language redraws every word and every picture with words on it.
  const bool redo = b.fresh || relabel_;
  // For a new widget last.picture may already hold the present name, noted by noteUnmadePicture,
  // so the comparison alone would leave it blank.
  if (UsesPicture(c.kind) && (redo || b.rezoom || c.Picture != last.picture)) {
    if (b.fresh) giveNamedPictures(b);
    last.picture = c.Picture;
    b.view->setPicture(ShownPicture(c.Picture));
    changed = true;
  }
  if (redo || c.ToolTip != last.toolTip) {
    last.toolTip = c.ToolTip;
    if (!c.ToolTip.empty() || !b.fresh) b.widget->setToolTip(ShownText(c.ToolTip));
  }
  if (c.kind != ControlKind::Browser && (redo || c.Caption != last.caption)) {
    last.caption = c.Caption;
    // What the player typed stays as typed.
    if (b.view != nullptr) b.view->setText(ShownText(c.Caption));
    const QString typed = QString::fromStdString(c.Caption);
    // setText moves the cursor to the end and drops the selection, so equal text is left alone.
    if (b.edit != nullptr && b.edit->text() != typed) b.edit->setText(typed);
    changed = true;
  }
  return changed;
}

bool FormRenderer::applyScrollBar(Binding& b) {
  const Control& c = *b.control;
  Applied& last = b.last;
  if (!b.fresh && c.Value == last.value && c.Min == last.min && c.Max == last.max &&
      c.SmallChange == last.smallChange && c.LargeChange == last.largeChange) {
    return false;
  }
  last.value = c.Value, last.min = c.Min, last.max = c.Max;
  last.smallChange = c.SmallChange, last.largeChange = c.LargeChange;
  applyingBar_ = true;
  // The range goes first because setValue clamps to it. With Min 10 and Max 0 the range is 0 to 10
  // and a Value of 3 is set as 7.
  b.bar->setRange(std::min(c.Min, c.Max), std::max(c.Min, c.Max));
  b.bar->setSingleStep(std::max(1, c.SmallChange));
  b.bar->setPageStep(std::max(1, c.LargeChange));
  b.bar->setValue(BarValue(c, c.Value));
  applyingBar_ = false;
  return true;
}

bool FormRenderer::applyState(Binding& b) {
  const Control& c = *b.control;
  Applied& last = b.last;
  bool changed = false;
  // A new widget is enabled and untracked, so the first sync changes only what differs.
  if (b.fresh ? !c.Enabled : c.Enabled != last.enabled) {
    b.widget->setEnabled(c.Enabled);
    changed = true;
  }
  last.enabled = c.Enabled;
  const bool tracking = c.onMouseMove != nullptr;
  if (b.view != nullptr && tracking != last.tracking) {
    b.view->setMouseTracking(tracking);
    changed = true;
  }
  last.tracking = tracking;
  if (b.fresh || c.ZOrder != last.zOrder) {
    last.zOrder = c.ZOrder;
    // Only marked here: siblings may still be made in this pass, and one sort per parent at the
    // end covers them all.
    restackParent_[static_cast<std::size_t>(b.parent + 1)] = true;
    changed = true;
  }
  const bool shown = ShownOnScreen(c);
  if (b.fresh || shown != last.visible) {
    // Comes after geometry and content, so a new widget does not first appear empty or in the
    // wrong place.
    b.widget->setVisible(shown);
    changed = true;
  }
  last.visible = shown;
  return changed;
}

bool FormRenderer::apply(Binding& b) {
  // Must come before applyContent, which overwrites last.style: the old lineWidth is still needed
  // to see that a line's box has changed.
  bool changed = applyGeometry(b);
  changed |= applyContent(b);
  if (b.bar != nullptr) changed |= applyScrollBar(b);
  changed |= applyState(b);
  // isVisible also covers the containers, so a page waits until it can be seen. Value serves as
  // the navigation count: a new one loads the same Caption again.
  if (b.browser != nullptr && b.browser->isVisible() &&
      (b.browser->address() != b.control->Caption || b.browser->navigation() != b.control->Value)) {
    b.browser->showAddress(b.control->Caption, b.control->Value);
    changed = true;
  }
  b.fresh = false;
  b.rezoom = false;
  return changed;
}

// Place, font and picture of every control follow the zoom at the next sync.
void FormRenderer::setZoom(double zoom) {
  if (zoom == zoom_) return;
  zoom_ = zoom;
  for (Binding& b : bindings_) {
    if (b.view != nullptr) b.view->setZoom(zoom);
    if (b.browser != nullptr) b.browser->setZoom(zoom);
    b.rezoom = true;
  }
}

void FormRenderer::sync() {
  for (std::size_t i = 0; i < bindings_.size(); ++i) {
    Binding& b = bindings_[i];
    if (b.widget != nullptr) {
      if (apply(b)) ++touched_;
    } else if (shownOnScreen(i)) {
      make(i);
    } else {
      noteUnmadePicture(b);
    }
  }
  relabel_ = false;
  for (std::size_t p = 0; p < restackParent_.size(); ++p) {
    if (!restackParent_[p]) continue;
    restackParent_[p] = false;
    restack(static_cast<int>(p) - 1);
  }
}

// Among siblings the larger ZOrder stands in front; equal ones keep their rank.
void FormRenderer::restack(int parent) {
  const std::size_t slot = static_cast<std::size_t>(parent + 1);
  std::vector<std::size_t> order = children_[slot];
  std::stable_sort(order.begin(), order.end(), [this](std::size_t a, std::size_t b) {
    return bindings_[a].control->ZOrder < bindings_[b].control->ZOrder;
  });
  if (order == stacking_[slot]) return;
  // From back to front, each raise goes above the one before. ZOrders 2, 0, 2 for a, b, c in rank
  // order give b, a, c, with c in front.
  for (std::size_t i : order) bindings_[i].widget->raise();
  stacking_[slot] = std::move(order);
}
