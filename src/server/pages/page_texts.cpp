/*
 * Keeps one constant set of page words per language and hands out references to them, so picking a
 * language copies no strings. The sets are filled by position: a string added, dropped or moved
 * here must match the order of the fields in PageTexts.
 */
#include "server/pages/page_texts.h"

namespace {
const PageTexts kChinese = {
    "zh-CN", "麻将桌积分榜", "排行榜", "名次", "玩家", "姓名", "积分", "报告次数", "最近报告",
    "还没有积分。", "公告", "我的积分", "会员编号", "最高", "未排名（积分跳变，待核查）",
    "暂未排名（第一次报告，下一次报告核对后排名）",
    "还没有收到这台电脑的积分报告，游戏每30秒报告一次。", "最近的报告", "时间", "跳变",
    "注册成功！", "会员资料已更新。", "请把这个编号填入“编号”框：",
    "这个编号属于另一台电脑，资料没有改动。编号框留空再点“注册会员”，可以取得本机的编号。",
    "还没有本机的识别码。请等游戏第一次报告积分（约30秒）后再注册。", "请求无效。",
    "游戏每30秒报告一次积分。", "好友牌桌", "牌桌", "局", "得分"};

// Neighbouring literals with no comma between them join into one field, as the two halves of the
// other-computer message do.
const PageTexts kEnglish = {
    "en", "Majiang table leaderboard", "Leaderboard", "Rank", "Player", "Name", "Total", "Reports", "Last report",
    "No scores yet.", "Announcement", "My scores", "Member number", "Best", "not ranked (total jumped, under review)",
    "provisional (a first report; ranked once the next one agrees with it)",
    "No score report from this computer yet; the game reports every 30 seconds.", "Recent reports", "Time", "jump",
    "Signed up!", "Member details updated.", "Type this number into the member number box:",
    "This number belongs to another computer; nothing was changed. Leave the number box empty and sign up again to "
    "get this computer's number.",
    "This computer has no identifier yet. Sign up after the game's first score report (about 30 seconds).",
    "Bad request.", "The game reports its total every 30 seconds.", "At friends' tables", "Table", "Hand", "Points"};
}  // namespace

// Whatever is not English gets the Chinese set.
const PageTexts& TextsFor(PageLanguage language) { return language == PageLanguage::English ? kEnglish : kChinese; }
