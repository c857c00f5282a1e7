/*
 * Checks that a form's controls and the widgets drawn for them stay in step, in both directions. A
 * test fills in controls, calls render() to carry them to the widgets, then looks at pixels,
 * positions, stacking or visibility. A control changed afterwards shows only after the next
 * render() or sync(). The other way round, mouse, key and scroll bar input on a widget must reach
 * the control's handlers and write its value or caption back. Positions and sizes are in form
 * units, 15 to a pixel, so a 450 by 450 tile is 30 pixels square.
 */
#include "shell/form_renderer.h"

#include <QCoreApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include "shell/control_widget.h"
#include "shell_fixture.h"

namespace {
// Both are shared by the tests in this file, so a test sets them afresh just before the input it
// measures. An index of -1 stands for no click.
int gClickedIndex = -1;
int gChanges = 0;
void RecordClick(Game&, int index) { gClickedIndex = index; }
void CountChange(Game&) { ++gChanges; }

// The event goes straight to the given widget with no hit test, so a point outside it still
// arrives there, as it does while a pressed button holds the mouse. sendEvent returns after
// delivery, so the result can be checked at once.
void SendMouse(QWidget& w, QEvent::Type type, QPoint at) {
  QMouseEvent event(type, QPointF(at), w.mapToGlobal(QPointF(at)), Qt::LeftButton,
                    type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(&w, &event);
}

// Columns of the widget that hold dark pixels: how wide the drawn text is.
int InkWidth(QWidget& w) {
  const QImage image = w.grab().toImage();
  int columns = 0;
  for (int x = 0; x < image.width(); ++x) {
    for (int y = 0; y < image.height(); ++y) {
      // One dark pixel is enough to count a column, and the break keeps it from being counted
      // twice.
      if (qGray(image.pixel(x, y)) < 100) {
        ++columns;
        break;
      }
    }
  }
  return columns;
}

using FormRendererTest = ShellFixture;

TEST_F(FormRendererTest, MissingPictureKeepsThePreviousOne) {
  writePicture("red.bmp", Qt::red);
  writePicture("blue.bmp", Qt::blue);
  Control& tile = add(ControlKind::Image, 0, 0, 450, 450);
  tile.Picture = "red.bmp";
  render();
  EXPECT_EQ(centre(tile), QColor(Qt::red));
  // blue.bmp exists, so a lookup that ignored the trailing slash would turn the tile blue. The
  // good name after the loop shows that refused names do not leave the tile stuck on red.
  for (const char* broken : {"missing.bmp", "blue.bmp/", "/etc/passwd"}) {
    tile.Picture = broken;
    render();
    EXPECT_EQ(centre(tile), QColor(Qt::red)) << broken;
  }
  tile.Picture = "blue.bmp";
  render();
  EXPECT_EQ(centre(tile), QColor(Qt::blue));
}

// Pictures are read when first drawn; a good name given while hidden must still count.
TEST_F(FormRendererTest, MissingPictureKeepsOneNamedWhileHidden) {
  writePicture("red.bmp", Qt::red);
  Control& tile = add(ControlKind::Image, 0, 0, 450, 450);
  tile.Visible = false;
  render();
  tile.Picture = "red.bmp";
  render();
  // Red has been synced but never drawn when the bad name replaces it, so the renderer must have
  // kept the name itself, not a loaded picture.
  tile.Picture = "missing.bmp";
  render();
  tile.Visible = true;
  render();
  EXPECT_EQ(centre(tile), QColor(Qt::red));
}

TEST_F(FormRendererTest, PicturesOutsideTheDataFolderAreRefused) {
  writePicture("outside.bmp", Qt::green);
  ASSERT_TRUE(QDir(dataDir.path()).mkdir("data"));
  PictureCache inner(dataDir.filePath("data"));
  EXPECT_TRUE(inner.get("../outside.bmp").isNull());
  EXPECT_TRUE(inner.get(dataDir.filePath("outside.bmp").toStdString()).isNull());
  // The same file loads through the cache that covers its folder, so the two null results above
  // come from the refusal and not from a file that is absent.
  EXPECT_FALSE(pictures.get("outside.bmp").isNull());
}

TEST_F(FormRendererTest, EmptyPictureNameClearsThePicture) {
  writePicture("red.bmp", Qt::red);
  Control& tile = add(ControlKind::Image, 0, 0, 450, 450);
  tile.Picture = "red.bmp";
  render();
  // An empty name is a request for no picture, unlike a name that cannot be read, which leaves the
  // old picture standing.
  tile.Picture.clear();
  render();
  EXPECT_NE(centre(tile), QColor(Qt::red));
}

TEST_F(FormRendererTest, PicturesAreReadOnceEach) {
  writePicture("red.bmp", Qt::red);
  for (int i = 0; i < 20; ++i) add(ControlKind::Image, 450 * i, 0, 450, 450).Picture = "red.bmp";
  add(ControlKind::Image, 0, 600, 450, 450).Picture = "missing.bmp";
  add(ControlKind::Image, 0, 1200, 450, 450).Picture = "missing.bmp";
  Control& hidden = add(ControlKind::Image, 0, 1800, 450, 450);
  hidden.Picture = "hidden.bmp";
  hidden.Visible = false;
  render();
  // Painting is what reads the pictures, so the count means something only after a grab. Twenty
  // red tiles cost one load and the two missing ones another, which makes 2: a failed read is
  // remembered as well.
  root.grab();
  // Hidden slots cost nothing until they are shown.
  EXPECT_EQ(pictures.loads(), 2U);
}

TEST_F(FormRendererTest, SyncTouchesOnlyChangedControls) {
  for (int i = 0; i < 50; ++i) add(ControlKind::Label, 0, 300 * i, 1500, 300).Caption = "x";
  FormRenderer& r = render();
  const std::size_t afterFirst = r.touched();
  EXPECT_EQ(afterFirst, 50U);
  r.sync();
  EXPECT_EQ(r.touched(), afterFirst);
  // Of these three changes two count, so the total goes from 50 to 52. A Left of 15 is one pixel,
  // while a Left of 1 still rounds to pixel 0.
  controls[3]->Caption = "y";
  controls[7]->Left = 15;
  controls[9]->Left = 1;  // less than a pixel: nothing to redraw
  r.sync();
  EXPECT_EQ(r.touched(), afterFirst + 2);
  EXPECT_EQ(widget(*controls[7]).x(), 1);
}

TEST_F(FormRendererTest, LabelShowsMarkupAsPlainText) {
  Control& markup = add(ControlKind::Label, 0, 0, 4500, 450);
  markup.Caption = "<b>x</b>";
  Control& plain = add(ControlKind::Label, 0, 600, 4500, 450);
  plain.Caption = "x";
  render();
  EXPECT_EQ(static_cast<ControlWidget&>(widget(markup)).text(), QStringLiteral("<b>x</b>"));
  // Rich text would draw one bold "x"; plain text draws all eight characters.
  EXPECT_GT(InkWidth(widget(markup)), 4 * InkWidth(widget(plain)));
}

// A label keeps its text laid out between paints (the ticker is drawn ten times a second). What it
// draws must be exactly what drawText draws, and follow a new caption, size or font.
TEST_F(FormRendererTest, LabelsDrawTheirTextAsDrawTextDoes) {
  struct Case {
    bool centered;
    double width, height;
    const char* caption;
  };
  static const Case kCases[] = {
      {false, 12780, 285, "欢迎来到麻将桌！每30秒更新一次公告。点击https://majiang-table.net"},
      {true, 1200, 900, "Words enough to wrap over three lines of a narrow box"},
      {false, 1200, 1500, "第一行\r\n第二行\tand a tab"},
      {true, 900, 300, "Centred, wrapped and cut at the bottom of a short box"},
      {true, 1800, 450, "  spaces around  "},
      {true, 1800, 450, "مرحبا hello"},
      {false, 0, 0, "x"},
  };
  std::vector<Control*> labels;
  for (const Case& k : kCases) {
    Control& c = add(ControlKind::Label, 0, 0, k.width, k.height);
    c.Caption = k.caption;
    c.style.centered = k.centered;
    c.style.background = 0xE0E0C0;
    c.style.color = 0x800000;
    labels.push_back(&c);
  }
  // Paints the caption straight onto an image of the widget's size, with the same font, colours
  // and flags, and compares every pixel. Both images need the same format, because QImage equality
  // compares that too.
  const auto expectAsDrawText = [this](const Control& c, const char* when) {
    QWidget& w = widget(c);
    QImage expected(w.size(), QImage::Format_ARGB32_Premultiplied);
    expected.fill(ColorOf(c.style.background));
    QPainter p(&expected);
    p.setFont(FontFor(c.style));
    p.setPen(ColorOf(c.style.color));
    const Qt::Alignment align = c.style.centered ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignTop;
    p.drawText(QRect(QPoint(0, 0), w.size()), static_cast<int>(align) | Qt::TextWordWrap,
               QString::fromStdString(c.Caption));
    p.end();
    EXPECT_EQ(w.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied), expected)
        << c.Caption << " " << when;
  };
  render();
  for (const Control* c : labels) expectAsDrawText(*c, "at first");
  // The changes add up, since the labels are not reset between them: the new font is tried on the
  // longer caption in the larger box. The label of no size becomes 20 by 10 pixels at the second
  // step.
  const std::pair<const char*, void (*)(Control&)> kChanges[] = {
      {"after a new caption", [](Control& c) { c.Caption += " and more words after a change"; }},
      {"after a new size", [](Control& c) { c.Place(c.Left, c.Top, c.Width + 300, c.Height + 150); }},
      {"after a new font", [](Control& c) { c.style.fontPt = 12; }},
  };
  for (const auto& [when, change] : kChanges) {
    for (Control* c : labels) change(*c);
    render();
    for (const Control* c : labels) expectAsDrawText(*c, when);
  }
}

TEST_F(FormRendererTest, ClickReachesTheHandlerWithTheIndex) {
  Control& tile = add(ControlKind::Image, 150, 150, 450, 450);
  tile.index = 5;
  tile.onClick = RecordClick;
  render();
  gClickedIndex = -1;
  SendMouse(widget(tile), QEvent::MouseButtonPress, {5, 5});
  SendMouse(widget(tile), QEvent::MouseButtonRelease, {5, 5});
  EXPECT_EQ(gClickedIndex, 5);

  // Pressed on the tile but let go elsewhere: no click, as with any button.
  gClickedIndex = -1;
  SendMouse(widget(tile), QEvent::MouseButtonPress, {5, 5});
  // The tile is 30 pixels square, so (100, 100) lies well outside it.
  SendMouse(widget(tile), QEvent::MouseButtonRelease, {100, 100});
  EXPECT_EQ(gClickedIndex, -1);
}

TEST_F(FormRendererTest, LargerZOrderStandsInFront) {
  writePicture("red.bmp", Qt::red);
  writePicture("blue.bmp", Qt::blue);
  // The front tile is added first, so order of adding alone would put it behind; its ZOrder of 5
  // has to outweigh that. Raising the other to 6 must then restack widgets that already exist.
  Control& front = add(ControlKind::Image, 0, 0, 450, 450);
  front.Picture = "red.bmp";
  front.ZOrder = 5;
  Control& back = add(ControlKind::Image, 0, 0, 450, 450);
  back.Picture = "blue.bmp";
  render();
  EXPECT_EQ(root.childAt(15, 15), &widget(front));
  back.ZOrder = 6;
  render();
  EXPECT_EQ(root.childAt(15, 15), &widget(back));
}

TEST_F(FormRendererTest, ControlsInsideAPanelMoveWithIt) {
  Control& panel = add(ControlKind::Picture, 1500, 1500, 3000, 3000);
  Control& inner = add(ControlKind::Label, 150, 300, 600, 300);
  inner.parent = &panel;
  render();
  EXPECT_EQ(widget(inner).parentWidget(), &widget(panel));
  // The label's place counts from the panel's corner: 1500 + 150 units make 110 pixels across, and
  // 1500 + 300 make 120 down.
  EXPECT_EQ(widget(inner).mapTo(&root, QPoint(0, 0)), QPoint(110, 120));
  panel.Visible = false;
  render();
  // The label's own Visible is untouched; it goes out of sight because its parent widget does.
  EXPECT_FALSE(widget(inner).isVisibleTo(&root));
}

TEST_F(FormRendererTest, DisabledPictureButtonGivesWayToTheEnabledOne) {
  writePicture("deal.bmp", Qt::red);
  Control& shuffle = add(ControlKind::Button, 0, 0, 1500, 450);
  shuffle.Picture = "deal.bmp";
  Control& text = add(ControlKind::Button, 0, 600, 1500, 450);
  text.Caption = "OK";
  shuffle.Enabled = text.Enabled = false;
  render();
  // isVisibleTo asks whether the widget would show if root did, so the answer does not depend on
  // root being on screen.
  EXPECT_FALSE(widget(shuffle).isVisibleTo(&root));
  // A text button stays in sight, greyed.
  EXPECT_TRUE(widget(text).isVisibleTo(&root));
  EXPECT_FALSE(widget(text).isEnabled());
  shuffle.Enabled = true;
  render();
  EXPECT_TRUE(widget(shuffle).isVisibleTo(&root));
}

TEST_F(FormRendererTest, ScrollBarMovesWriteTheValueBack) {
  Control& bar = add(ControlKind::ScrollBar, 0, 0, 2655, 255);
  bar.Min = 50, bar.Max = 255, bar.Value = 255, bar.SmallChange = 10;
  bar.onChange = CountChange;
  render();
  gChanges = 0;
  auto& scroll = static_cast<QScrollBar&>(widget(bar));
  // A single step down takes SmallChange off the value, 255 - 10 = 245, and calls the handler
  // once.
  scroll.triggerAction(QAbstractSlider::SliderSingleStepSub);
  EXPECT_EQ(bar.Value, 245);
  EXPECT_EQ(gChanges, 1);
  // The game moving the bar is not a user move.
  bar.Value = 100;
  render();
  EXPECT_EQ(scroll.value(), 100);
  EXPECT_EQ(gChanges, 1);
}

TEST_F(FormRendererTest, TextBoxEditsWriteTheCaptionBack) {
  Control& box = add(ControlKind::TextBox, 0, 0, 1500, 285);
  box.Caption = "25";
  box.onChange = CountChange;
  render();
  gChanges = 0;
  auto& edit = static_cast<QLineEdit&>(widget(box));
  // With the caret after "25", the typed 5 lands at the end and gives "255".
  edit.setCursorPosition(2);
  QKeyEvent key(QEvent::KeyPress, Qt::Key_5, Qt::NoModifier, QStringLiteral("5"));
  QCoreApplication::sendEvent(&edit, &key);
  EXPECT_EQ(box.Caption, "255");
  EXPECT_EQ(gChanges, 1);
  // A caption set by the game must reach the box without counting as an edit, so the handler count
  // stays at 1.
  box.Caption = "张三";
  render();
  EXPECT_EQ(edit.text(), QStringLiteral("张三"));
  EXPECT_EQ(gChanges, 1);
}

// A widget is made when its control is first shown; one made late still stands where it would
// had it been made with the others.
TEST_F(FormRendererTest, AControlShownLateKeepsItsPlaceInTheStack) {
  writePicture("red.bmp", Qt::red);
  writePicture("blue.bmp", Qt::blue);
  Control& back = add(ControlKind::Image, 0, 0, 450, 450);
  Control& front = add(ControlKind::Image, 0, 0, 450, 450);
  back.Picture = "red.bmp";
  front.Picture = "blue.bmp";
  back.Visible = false;
  render();
  // Only now is the back tile's widget made. Qt puts a new child on top of its siblings, so
  // without restacking the red tile would cover the blue one.
  back.Visible = true;
  render();
  EXPECT_EQ(root.grab().toImage().pixelColor(15, 15), QColor(Qt::blue));
}

TEST_F(FormRendererTest, AParentChainThatLoopsStillGetsWidgets) {
  Control& a = add(ControlKind::Picture, 0, 0, 300, 300);
  Control& b = add(ControlKind::Picture, 0, 0, 300, 300);
  // Each panel names the other as its parent. Making parents before children by following this
  // chain would never end, so the renderer has to break the loop; the test asks only that both get
  // a widget, not which one holds the other.
  a.parent = &b;
  b.parent = &a;
  render();
  EXPECT_NE(renderer->widgetFor(a), nullptr);
  EXPECT_NE(renderer->widgetFor(b), nullptr);
}
}  // namespace
