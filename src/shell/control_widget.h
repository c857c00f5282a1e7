#pragma once
#include <QFont>
#include <QPixmap>
#include <QString>
#include <QTextLayout>
#include <QWidget>

#include "view/control.h"

class PictureCache;

// Draws a picture, image, label, button, line or frame control and forwards its pointer events
// to the control's handlers. What it shows is set by the renderer from the control's fields.
class ControlWidget final : public QWidget {
 public:
  ControlWidget(Game& game, Control& control, PictureCache& pictures, QWidget* parent);

  // The picture is read when the widget is first drawn with it, so hidden slots cost nothing at
  // start-up. A file that cannot be read keeps the picture shown before; an empty name clears it.
  void setPicture(const std::string& name);
  void setText(QString text);
  void setControlStyle(const ControlStyle& style);
  // Drawn zoom times larger: fonts at the larger size, pictures from the twice-as-large files
  // when zoom times the desktop's own scale is above 1. Takes effect with the next style and
  // picture the renderer gives.
  void setZoom(double zoom) { zoom_ = zoom; }
  // Lines: end points in this widget's pixels.
  void setLine(QPointF from, QPointF to);
  const QString& text() const { return text_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  void resolvePicture();
  void paintPicture(QPainter& p);
  void paintButton(QPainter& p);
  void paintFrame(QPainter& p);
  void drawWrapped(QPainter& p, QPoint topLeft, bool centered);
  void layOutText();
  QSizeF shownSize() const;
  const QPixmap& fitted();
  void drawFitted(QPainter& p, int shift);
  int zoomed(int pixels) const;
  QPointF twipsAt(QPointF position) const;
  void reportMove(QPointF twips);

  Game& game_;
  Control& control_;
  PictureCache& pictures_;
  std::string pending_;  // named but not yet read
  QPixmap picture_;
  QPixmap fitted_;  // picture_ scaled to its place in device pixels, made when first drawn at a new size
  QString text_;
  // text_ broken into lines for the widget's size as drawText breaks it, kept between paints: the
  // ticker is drawn ten times a second and shaping its text is most of the cost.
  QTextLayout layout_;
  QSize layoutSize_;
  qreal layoutHeight_ = 0;
  bool layoutDue_ = true;
  QFont font_;
  QColor color_;
  QColor background_;
  QPointF lineFrom_, lineTo_;
  int lineWidth_ = 1;
  double zoom_ = 1;
  bool centered_ = false;
  bool pressed_ = false;
};

QFont FontFor(const ControlStyle& style, double zoom = 1);
QColor ColorOf(std::uint32_t rgb);
constexpr std::uint32_t kTransparent = 0xFFFFFFFF;
