#pragma once
#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>

// A left click at a point of a widget, delivered as the window system delivers it.
inline void ClickAt(QWidget& w, const QPointF& at) {
  QMouseEvent press(QEvent::MouseButtonPress, at, w.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QCoreApplication::sendEvent(&w, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, at, w.mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QCoreApplication::sendEvent(&w, &release);
}

// A left click in the middle of a widget.
inline void Click(QWidget& w) { ClickAt(w, QPointF(w.width() / 2.0, w.height() / 2.0)); }
