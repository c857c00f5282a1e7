#include "shell/control_widget.h"

#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "shell/picture_cache.h"

namespace {
constexpr double kTwipsPerPixel = 15;

// The handlers count a point on the edge as inside, and the first pixel past the right or bottom
// edge is exactly on it in twips. A leave keeps the pointer's place when that is outside the
// control and otherwise goes one pixel past the nearest edge, so it always reads as outside.
QPointF OutsideOf(QPointF at, double width, double height) {
  if (at.x() < 0 || at.x() > width || at.y() < 0 || at.y() > height) return at;
  const double toLeft = at.x(), toRight = width - at.x(), toTop = at.y(), toBottom = height - at.y();
  const double nearest = std::min({toLeft, toRight, toTop, toBottom});
  if (nearest == toRight) return {width + kTwipsPerPixel, at.y()};
  if (nearest == toBottom) return {at.x(), height + kTwipsPerPixel};
  if (nearest == toLeft) return {-kTwipsPerPixel, at.y()};
  return {at.x(), -kTwipsPerPixel};
}

// What drawText makes of line breaks, carriage returns and tabs without its tab flag.
QString AsDrawTextReadsIt(QString text) {
  for (QChar& c : text) {
    if (c == u'\r' || c == u'\t') c = u' ';
    if (c == u'\n') c = QChar::LineSeparator;
  }
  return text;
}

// drawText's sign that more versions of the text follow, each for less room.
constexpr QChar kLengthVariants(0x9C);
}  // namespace

QColor ColorOf(std::uint32_t rgb) {
  return QColor(static_cast<int>((rgb >> 16) & 0xFF), static_cast<int>((rgb >> 8) & 0xFF),
                static_cast<int>(rgb & 0xFF));
}

QFont FontFor(const ControlStyle& style, double zoom) {
  QFont font;
  if (style.face == FontFace::Hei) font.setFamilies({QStringLiteral("Noto Sans CJK SC"), QStringLiteral("WenQuanYi Zen Hei")});
  if (style.face == FontFace::Song) font.setFamilies({QStringLiteral("Noto Serif CJK SC"), QStringLiteral("AR PL UMing CN")});
  // Points at 20 twips each, so text keeps its size against the twips layout whatever the screen;
  // a zoomed table gets the larger size itself, drawn sharp rather than blown up.
  const double pt = std::isfinite(style.fontPt) ? std::clamp(style.fontPt, 1.0, 200.0) : 9.0;
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(pt * 20 / kTwipsPerPixel * zoom))));
  font.setBold(style.bold);
  return font;
}

ControlWidget::ControlWidget(Game& game, Control& control, PictureCache& pictures, QWidget* parent)
    : QWidget(parent), game_(game), control_(control), pictures_(pictures) {
  if (control.kind == ControlKind::Line) setAttribute(Qt::WA_TransparentForMouseEvents);
  setControlStyle(control.style);
}

void ControlWidget::setPicture(const std::string& name) {
  if (name.empty()) {
    pending_.clear();
    picture_ = QPixmap();
    fitted_ = QPixmap();
  } else {
    // A name given while hidden still stands in for a later one that cannot be read.
    if (!pending_.empty()) resolvePicture();
    pending_ = name;
  }
  update();
}

void ControlWidget::resolvePicture() {
  const QPixmap& picture = pictures_.get(pending_, zoom_ * devicePixelRatioF());
  pending_.clear();
  if (picture.isNull()) return;
  picture_ = picture;
  fitted_ = QPixmap();
}

void ControlWidget::setText(QString text) {
  text_ = std::move(text);
  layoutDue_ = true;
  update();
}

void ControlWidget::setControlStyle(const ControlStyle& style) {
  // Kept here rather than set on the widget: a widget font spreads to children and costs
  // events on every control at start-up.
  font_ = FontFor(style, zoom_);
  layoutDue_ = true;
  color_ = ColorOf(style.color);
  background_ = style.background == kTransparent ? QColor(Qt::transparent) : ColorOf(style.background);
  lineWidth_ = std::clamp(style.lineWidth, 1, 64);
  centered_ = style.centered;
  update();
}

void ControlWidget::setLine(QPointF from, QPointF to) {
  lineFrom_ = from;
  lineTo_ = to;
  update();
}

int ControlWidget::zoomed(int pixels) const { return static_cast<int>(std::lround(pixels * zoom_)); }

QPointF ControlWidget::twipsAt(QPointF position) const { return position / zoom_ * kTwipsPerPixel; }

// Picture boxes show their picture at its own size (zoomed), cut at the box's edges; images and
// buttons fit theirs to the box.
QSizeF ControlWidget::shownSize() const {
  return control_.kind == ControlKind::Picture ? picture_.deviceIndependentSize() * zoom_ : QSizeF(size());
}

const QPixmap& ControlWidget::fitted() {
  const QSize pixels = (shownSize() * devicePixelRatioF()).toSize();
  if (picture_.size() == pixels) return picture_;
  if (fitted_.size() != pixels) {
    fitted_ = picture_.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  }
  return fitted_;
}

// The fitted picture has exactly the device pixels of its place, so it is copied, never filtered.
void ControlWidget::drawFitted(QPainter& p, int shift) {
  const QPixmap& picture = fitted();
  p.drawPixmap(QRectF(QPointF(shift, shift), shownSize()), picture, QRectF(QPointF(0, 0), picture.size()));
}

void ControlWidget::paintPicture(QPainter& p) {
  if (!picture_.isNull()) drawFitted(p, 0);
}

void ControlWidget::paintButton(QPainter& p) {
  const int shift = pressed_ ? 1 : 0;
  if (!picture_.isNull()) {
    drawFitted(p, shift);
    return;
  }
  const QRect r = rect().adjusted(0, 0, -1, -1);
  p.fillRect(rect(), background_.alpha() == 0 ? QColor(0xF0, 0xF0, 0xF0) : background_);
  p.setPen(pressed_ ? QColor(0x80, 0x80, 0x80) : QColor(Qt::white));
  p.drawLine(r.topLeft(), r.topRight());
  p.drawLine(r.topLeft(), r.bottomLeft());
  p.setPen(pressed_ ? QColor(Qt::white) : QColor(0x60, 0x60, 0x60));
  p.drawLine(r.bottomLeft(), r.bottomRight());
  p.drawLine(r.topRight(), r.bottomRight());
  p.setPen(isEnabled() ? color_ : QColor(0x80, 0x80, 0x80));
  drawWrapped(p, QPoint(shift, shift), true);
}

// Lines as drawText lays them out for a word-wrapped text in the widget's rectangle: each on a
// whole pixel below the one before, none begun past the bottom, the block centred on the height
// they take.
void ControlWidget::layOutText() {
  layoutDue_ = false;
  layoutSize_ = size();
  layout_.setText(AsDrawTextReadsIt(text_));
  layout_.setFont(font_);
  QTextOption option;
  option.setWrapMode(QTextOption::WordWrap);
  layout_.setTextOption(option);
  layout_.setCacheEnabled(true);
  const qreal leading = QFontMetricsF(font_, this).leading();
  qreal height = -leading;
  layout_.beginLayout();
  for (QTextLine line = layout_.createLine(); line.isValid(); line = layout_.createLine()) {
    line.setLineWidth(std::max(0, width()));
    height = std::ceil(height + leading);
    line.setPosition(QPointF(0, height));
    height += line.ascent() + line.descent();
    if (height >= layoutSize_.height()) break;
  }
  layout_.endLayout();
  layoutHeight_ = height;
}

void ControlWidget::drawWrapped(QPainter& p, QPoint topLeft, bool centered) {
  const QRect box(topLeft, size());
  if (text_.contains(kLengthVariants)) {
    p.drawText(box, (centered ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignTop) | Qt::TextWordWrap, text_);
    return;
  }
  if (layoutDue_ || layoutSize_ != size()) layOutText();
  p.save();
  p.setClipRect(box, Qt::IntersectClip);
  const qreal top = centered ? (box.height() - layoutHeight_) / 2 : 0;
  for (int i = 0; i < layout_.lineCount(); ++i) {
    const QTextLine line = layout_.lineAt(i);
    const qreal left = centered ? (box.width() - line.horizontalAdvance()) / 2 : 0;
    line.draw(&p, QPointF(box.left() + left, box.top() + top));
  }
  p.restore();
}

void ControlWidget::paintFrame(QPainter& p) {
  const QFontMetrics fm(font_);
  const int top = fm.height() / 2;
  p.fillRect(rect(), background_);
  const int textWidth = text_.isEmpty() ? 0 : fm.horizontalAdvance(text_) + zoomed(4);
  const QRect box = rect().adjusted(0, top, -1, -1);
  p.setPen(QColor(0xA0, 0xA0, 0xA0));
  // The top edge leaves a gap for the caption.
  p.drawLine(box.left(), box.top(), box.left() + zoomed(6), box.top());
  p.drawLine(box.left() + zoomed(8) + textWidth, box.top(), box.right(), box.top());
  p.drawLine(box.topLeft(), box.bottomLeft());
  p.drawLine(box.bottomLeft(), box.bottomRight());
  p.drawLine(box.topRight(), box.bottomRight());
  p.setPen(isEnabled() ? color_ : QColor(0x80, 0x80, 0x80));
  p.drawText(QRect(zoomed(8), 0, width() - zoomed(10), fm.height()), Qt::AlignLeft | Qt::AlignTop, text_);
}

void ControlWidget::paintEvent(QPaintEvent*) {
  if (!pending_.empty()) resolvePicture();
  QPainter p(this);
  p.setFont(font_);
  switch (control_.kind) {
    case ControlKind::Picture:
    case ControlKind::Image:
      if (background_.alpha() != 0) p.fillRect(rect(), background_);
      paintPicture(p);
      break;
    case ControlKind::Button:
      paintButton(p);
      break;
    case ControlKind::Label:
      if (background_.alpha() != 0) p.fillRect(rect(), background_);
      p.setPen(isEnabled() ? color_ : QColor(0x80, 0x80, 0x80));
      // Never read as markup: a caption is shown exactly as written.
      drawWrapped(p, QPoint(0, 0), centered_);
      break;
    case ControlKind::Line:
      p.setRenderHint(QPainter::Antialiasing, false);
      p.setPen(QPen(color_, lineWidth_ * zoom_));
      p.drawLine(lineFrom_, lineTo_);
      break;
    case ControlKind::Frame:
      paintFrame(p);
      break;
    default:
      break;
  }
}

void ControlWidget::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  // Keys go to the window again after a click on the table.
  window()->setFocus();
  pressed_ = true;
  if (control_.kind == ControlKind::Button) update();
  const QPointF at = twipsAt(event->position());
  if (control_.onMouseDown != nullptr) control_.onMouseDown(game_, control_.index, at.x(), at.y());
}

void ControlWidget::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !pressed_) return;
  pressed_ = false;
  if (control_.kind == ControlKind::Button) update();
  if (rect().contains(event->position().toPoint()) && control_.onClick != nullptr) {
    control_.onClick(game_, control_.index);
  }
}

void ControlWidget::reportMove(QPointF twips) {
  if (control_.onMouseMove == nullptr) return;
  control_.onMouseMove(game_, control_.index, twips.x(), twips.y());
}

void ControlWidget::mouseMoveEvent(QMouseEvent* event) { reportMove(twipsAt(event->position())); }

// The classic controls held the pointer while over them, so the move that left was still
// theirs; the leave event stands in for that move.
void ControlWidget::leaveEvent(QEvent*) {
  const QPointF at = twipsAt(mapFromGlobal(QCursor::pos().toPointF()));
  reportMove(OutsideOf(at, control_.Width, control_.Height));
}
