#pragma once
#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>

// A left click in the middle of a widget, delivered as the window system delivers it.
inline void Click(QWidget& w) {
  const QPointF centre(w.width() / 2.0, w.height() / 2.0);
  QMouseEvent press(QEvent::MouseButtonPress, centre, w.mapToGlobal(centre), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QCoreApplication::sendEvent(&w, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, centre, w.mapToGlobal(centre), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QCoreApplication::sendEvent(&w, &release);
}
