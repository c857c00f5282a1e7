// The table's texts in the face the shell draws them with: each must fit its box, or its end is
// cut off or wraps onto the piece below.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>

#include "scoring/score_board.h"
#include "shell/control_widget.h"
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
}  // namespace
