#pragma once
#include <QFont>
#include <QPixmap>
#include <QString>
#include <QWidget>

#include "view/control.h"

// Draws a picture, image, label, button, line or frame control and forwards its pointer events
// to the control's handlers. What it shows is set by the renderer from the control's fields.
class ControlWidget final : public QWidget {
 public:
  ControlWidget(Game& game, Control& control, QWidget* parent);

  // A null picture keeps the one shown before.
  void setPicture(const QPixmap& picture);
  void clearPicture();
  void setText(QString text);
  void setControlStyle(const ControlStyle& style);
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
  void paintPicture(QPainter& p);
  void paintButton(QPainter& p);
  void paintFrame(QPainter& p);
  const QPixmap& fitted();
  void reportMove(QPointF at);

  Game& game_;
  Control& control_;
  QPixmap picture_;
  QPixmap fitted_;  // picture_ scaled to the widget, made when first drawn at a new size
  QString text_;
  QColor color_;
  QColor background_;
  QPointF lineFrom_, lineTo_;
  int lineWidth_ = 1;
  bool pressed_ = false;
};

QFont FontFor(const ControlStyle& style);
QColor ColorOf(std::uint32_t rgb);
constexpr std::uint32_t kTransparent = 0xFFFFFFFF;
