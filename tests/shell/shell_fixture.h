/*
 * Lets a test build controls by hand, draw them through a real renderer and read back the pixels:
 * pictures and controls first, then render(), then the widget lookups.
 */
#pragma once
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QTemporaryDir>
#include <QWidget>
#include <memory>
#include <vector>

#include "shell/form_renderer.h"
#include "shell/picture_cache.h"
#include "support/game_fixture.h"

// A window-sized root widget and a renderer over a few loose controls, with pictures written
// into a temporary data folder.
class ShellFixture : public GameFixture {
 protected:
  ShellFixture() : pictures(dataDir.path()) { root.resize(802, 601); }

  void writePicture(const QString& name, QColor color, QSize size = {30, 30}) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    ASSERT_TRUE(image.save(dataDir.filePath(name)));
  }
  Control& add(ControlKind kind, double left, double top, double width, double height) {
    // Each control is allocated on its own, so the raw pointers in controls stay valid while this
    // vector grows.
    auto& c = *owned.emplace_back(std::make_unique<Control>());
    c.kind = kind;
    c.Place(left, top, width, height);
    controls.push_back(&c);
    return c;
  }
  FormRenderer& render() {
    // Built at the first call and kept; later calls only sync it with the controls' current state.
    if (!renderer) renderer = std::make_unique<FormRenderer>(game, controls, root, pictures, nullptr);
    renderer->sync();
    return *renderer;
  }
  // Needs an earlier render(), since until then renderer is null.
  QWidget& widget(const Control& c) { return *renderer->widgetFor(c); }
  QColor centre(const Control& c) {
    QWidget& w = widget(c);
    return w.grab().toImage().pixelColor(w.width() / 2, w.height() / 2);
  }

  QTemporaryDir dataDir;
  PictureCache pictures;
  QWidget root;
  std::vector<std::unique_ptr<Control>> owned;
  std::vector<Control*> controls;
  // Declared last so that it is destroyed first, while the root, controls and pictures it was
  // given still exist.
  std::unique_ptr<FormRenderer> renderer;
};
