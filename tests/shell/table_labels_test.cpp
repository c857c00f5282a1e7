// The table's texts in the face the shell draws them with: each must fit its box, or its end is
// cut off or wraps onto the piece below.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <algorithm>
#include <cmath>
#include <optional>

#include "game/score_board.h"
#include "shell/control_widget.h"
#include "shell/window_language.h"
#include "support/game_fixture.h"
#include "view/pixel_box.h"

namespace {
class TableLabels : public GameFixture {
 protected:
  std::vector<const Control*> BoardLabels() const {
    std::vector<const Control*> labels;
    for (const Control& label : game.form.scoreBoardLabels) labels.push_back(&label);
    labels.push_back(&game.form.ownTurnLabel);
    return labels;
  }
};

TEST_F(TableLabels, TheBoardIsDrawnInThePackagedCjkFace) {
  const QFontInfo face(FontFor(game.form.scoreBoardLabels[0].style));
  EXPECT_EQ(face.family(), QStringLiteral("Noto Sans CJK SC"));
  EXPECT_TRUE(face.bold());
}

// The widest texts the board shows: a hand moves at most 900 points to a winner and takes at
// most 300 from a payer; totals are taken with five digits and a sign.
TEST_F(TableLabels, WidestScoresFitTheirBoxesOnOneLine) {
  for (const char* hand : {"-300", " 900"}) {
    for (int seat = 0; seat < 4; ++seat) {
      game.form.HandScore(seat).Caption = hand;
      game.form.TotalScore(seat).Caption = "-99999";
    }
    OnScoreBoardTick(game);
    for (const Control* label : BoardLabels()) {
      const PixelBox box = PixelBoxOf(*label);
      const QFontMetrics metrics(FontFor(label->style));
      const QRect needed = metrics.boundingRect(QRect(0, 0, box.width, box.height),
                                                Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                                                QString::fromStdString(label->Caption));
      const std::string name = std::string(label->name) + "(" + std::to_string(label->index) + ") \"" + label->Caption + "\"";
      EXPECT_LE(needed.width(), box.width) << name;
      EXPECT_LE(needed.height(), box.height) << name;
    }
  }
}
// Relative luminance of an sRGB colour, as the contrast ratio of the web's accessibility rules
// counts it.
double Luminance(QColor c) {
  const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
  return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

double Contrast(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

// The mean luminance of a skin under a box of the window.
double LuminanceUnder(const QImage& skin, const PixelBox& box) {
  double sum = 0;
  int count = 0;
  for (int y = std::max(0, box.top); y < std::min(skin.height(), box.bottom()); ++y) {
    for (int x = std::max(0, box.left); x < std::min(skin.width(), box.right()); ++x, ++count) {
      sum += Luminance(skin.pixelColor(x, y));
    }
  }
  return count == 0 ? 0 : sum / count;
}

// What stands behind a label: its own fill, the nearest filled frame it sits in, or the skin.
std::optional<QColor> FillBehind(const Control& label) {
  for (const Control* c = &label; c != nullptr; c = c->parent) {
    if (c->style.background != kTransparent) return ColorOf(c->style.background);
  }
  return std::nullopt;
}

bool InSidePanel(const Form& form, const Control& c) {
  for (const Control* p = c.parent; p != nullptr; p = p->parent) {
    for (const Control& panel : form.sidePanels) {
      if (p == &panel) return true;
    }
  }
  return false;
}

// The seats' blue totals all but vanished on the blue skin and the player's red one on the red:
// every text on the table must stand out from what lies behind it on each of the six skins.
TEST_F(TableLabels, EveryCaptionOnTheTableReadsOnEverySkin) {
  constexpr double kTitleStripBottom = 420;
  for (int skin = 1; skin <= 6; ++skin) {
    const QString file = QStringLiteral(MAJIANG_DATA_DIR "/bj/bj0%1.jpg").arg(skin);
    const QImage picture(file);
    ASSERT_FALSE(picture.isNull()) << file.toStdString();
    const QImage image = picture.scaled(802, 601);
    for (const Control* c : game.form.controls()) {
      if (c->kind != ControlKind::Label || InSidePanel(game.form, *c)) continue;
      if (c->parent == nullptr && c->Top + c->Height <= kTitleStripBottom) continue;
      const std::optional<QColor> fill = FillBehind(*c);
      const double behind = fill ? Luminance(*fill) : LuminanceUnder(image, PixelBoxOf(*c));
      const double ratio = Contrast(Luminance(ColorOf(c->style.color)), behind);
      EXPECT_GE(ratio, 4.5) << c->name << "(" << c->index << ") on skin " << skin;
    }
  }
}
// A line of the grid as the shell draws it: its pen centred on it, zoom times wider.
QRectF DrawnLine(const Control& line, double zoom) {
  const double pen = line.style.lineWidth * zoom;
  const double x1 = std::min(line.X1, line.X2) / kTwipsPerPixel * zoom, x2 = std::max(line.X1, line.X2) / kTwipsPerPixel * zoom;
  const double y1 = std::min(line.Y1, line.Y2) / kTwipsPerPixel * zoom, y2 = std::max(line.Y1, line.Y2) / kTwipsPerPixel * zoom;
  return QRectF(QPointF(x1 - pen / 2, y1 - pen / 2), QPointF(x2 + pen / 2, y2 + pen / 2));
}

// The settlement's texts in the face the shell draws them with, in both languages and at every
// zoom: each fits its cell, and no line of the grid runs through it.
TEST_F(TableLabels, SettlementTextsStandClearOfTheGridAtEveryZoom) {
  Form& f = game.form;
  std::vector<const Control*> texts, lines = {&f.heavyLine};
  for (const Control& c : f.seatTitles) texts.push_back(&c);
  for (const Control& c : f.columnHeaders) texts.push_back(&c);
  for (const Control& c : f.scoreCells) texts.push_back(&c);
  for (const Control& c : f.gridLines) lines.push_back(&c);
  WindowLanguage language;
  for (Language shown : {Language::Chinese, Language::English}) {
    ASSERT_TRUE(language.show(shown) || shown == Language::Chinese);
    // The widest figures a hand leaves, and every remark.
    for (const char* remark : {"捡炮", "自摸", "放炮", "流局"}) {
      for (int seat = 0; seat < 4; ++seat) {
        f.HandScore(seat).Caption = seat == 0 ? " 900" : "-300";
        f.TotalScore(seat).Caption = "-99999";
        f.RunScore(seat).Caption = "-99999";
        f.ResultRemark(seat).Caption = remark;
      }
      for (double zoom : {1.0, 1.25, 1.5, 2.0}) {
        for (const Control* label : texts) {
          const PixelBox box = ZoomedBox(PixelBoxOf(*label), zoom);
          const QString text = ShownText(label->Caption);
          const QRect needed = QFontMetrics(FontFor(label->style, zoom))
                                   .boundingRect(QRect(0, 0, box.width, box.height),
                                                 Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
          const std::string name = std::string(label->name) + "(" + std::to_string(label->index) + ") \"" +
                                   text.toStdString() + "\" at " + std::to_string(zoom);
          EXPECT_LE(needed.width(), box.width) << name;
          EXPECT_LE(needed.height(), box.height) << name;
          const QRectF drawn(box.left, box.top, box.width, box.height);
          for (const Control* line : lines) {
            EXPECT_FALSE(drawn.intersects(DrawnLine(*line, zoom))) << name << " crossed by " << line->name << line->index;
          }
        }
      }
    }
  }
}

// A name of the longest a seat shows, in the widest characters, fits its seat's label at every
// zoom; so does the computer seats' word in both languages.
TEST_F(TableLabels, TheLongestNamesFitTheSeatsAtEveryZoom) {
  WindowLanguage language;
  ASSERT_TRUE(language.show(Language::English));
  for (const char* name : {"国国国国国国国国", "WWWWWWWW", "Wm Wm Wm", "电脑"}) {
    for (int seat = 0; seat < 4; ++seat) {
      const Control& label = game.form.seatNames[static_cast<std::size_t>(seat)];
      const QString text = ShownText(SeatNameCaption(seat, name));
      for (double zoom : {1.0, 1.25, 1.5, 2.0}) {
        const PixelBox box = ZoomedBox(PixelBoxOf(label), zoom);
        const QRect needed = QFontMetrics(FontFor(label.style, zoom))
                                 .boundingRect(QRect(0, 0, box.width, box.height),
                                               Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
        EXPECT_LE(needed.width(), box.width) << text.toStdString() << " at seat " << seat << ", zoom " << zoom;
        EXPECT_LE(needed.height(), box.height) << text.toStdString() << " at seat " << seat << ", zoom " << zoom;
      }
    }
  }
}

}  // namespace
