<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>Form</name>
    <message>
        <source>麻将桌</source>
        <translation>Majiang Table</translation>
    </message>
    <message>
        <source>欢迎来到麻将桌！每30秒更新一次公告。点击https://majiang-table.net</source>
        <translation>Welcome to the Majiang Table! The notice is renewed every 30 seconds. Click https://majiang-table.net</translation>
    </message>
    <message>
        <source>洗牌 (F2)</source>
        <translation>Shuffle (F2)</translation>
    </message>
    <message>
        <source>开始 (F2)</source>
        <translation>Deal (F2)</translation>
    </message>
    <message>
        <source>下一局 (F2)</source>
        <translation>Next hand (F2)</translation>
    </message>
    <message>
        <source>碰 (P)</source>
        <translation>Pong (P)</translation>
    </message>
    <message>
        <source>杠 (K)</source>
        <translation>Kong (K)</translation>
    </message>
    <message>
        <source>过 (Esc)</source>
        <translation>Pass (Esc)</translation>
    </message>
    <message>
        <source>胡 (H)</source>
        <translation>Win (H)</translation>
    </message>
    <message>
        <source>← → 选牌，Enter 出牌</source>
        <translation>← → choose a tile, Enter discards it</translation>
    </message>
    <message>
        <source>请出牌</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>听牌:</source>
        <translation>Waits</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>提示 (T)</source>
        <translation>Hint (T)</translation>
    </message>
    <message>
        <source>▼ 提示</source>
        <translation>▼ Hint</translation>
    </message>
    <message>
        <source>对手：普通</source>
        <translation>Foes: classic</translation>
    </message>
    <message>
        <source>对手：高手</source>
        <translation>Foes: strong</translation>
    </message>
    <message>
        <source>电脑对手的强度：普通或高手</source>
        <translation>How the computer seats play: classic or strong</translation>
    </message>
    <message>
        <source>己方</source>
        <translation>You</translation>
    </message>
    <message>
        <source>南方</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>西方</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>北方</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>本局得分</source>
        <translation>Hand</translation>
    </message>
    <message>
        <source>  总 分</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>新局积分</source>
        <translation>Carried</translation>
    </message>
    <message>
        <source>备   注</source>
        <translation>Remarks</translation>
    </message>
    <message>
        <source>捡炮</source>
        <translation>Won on a discard</translation>
    </message>
    <message>
        <source>自摸</source>
        <translation>Self-drawn win</translation>
    </message>
    <message>
        <source>放炮</source>
        <translation>Paid the winner</translation>
    </message>
    <message>
        <source>本局：</source>
        <translation>Hand:</translation>
    </message>
    <message>
        <source>总分：</source>
        <translation>Total:</translation>
    </message>
    <message>
        <source>本局：%1</source>
        <extracomment>%1, %2, ... stand for the numbers of the line, in order, each with the blank or sign before it.</extracomment>
        <translation>Hand:%1</translation>
    </message>
    <message>
        <source>总分：%1</source>
        <extracomment>%1, %2, ... stand for the numbers of the line, in order, each with the blank or sign before it.</extracomment>
        <translation>Total: %1</translation>
    </message>
    <message>
        <source>屏幕设置</source>
        <translation>Screen</translation>
    </message>
    <message>
        <source>透明度设置:</source>
        <translation>Opacity:</translation>
    </message>
    <message>
        <source>出牌的速度:</source>
        <translation>Speed:</translation>
    </message>
    <message>
        <source>电脑速度不快的情况下，设置为255后重新运行游戏</source>
        <translation>On a slow computer: 255, then restart the game</translation>
    </message>
    <message>
        <source>会员资料</source>
        <translation>Member details</translation>
    </message>
    <message>
        <source>姓名:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>电话:</source>
        <translation>Phone:</translation>
    </message>
    <message>
        <source>地址:</source>
        <translation>Addr.:</translation>
    </message>
    <message>
        <source>编号:</source>
        <translation>No.:</translation>
    </message>
    <message>
        <source>资料只保存在本机，点“注册会员”后才发送。</source>
        <translation>Kept on this computer until you click “Register”.</translation>
    </message>
    <message>
        <source>注册会员</source>
        <translation>Register</translation>
    </message>
    <message>
        <source>切换文件夹     </source>
        <translation>Switch page</translation>
    </message>
    <message>
        <source>秒后显示积分页</source>
        <translation>s to the score page</translation>
    </message>
    <message>
        <source>声音：开 (M)</source>
        <translation>Sound: on (M)</translation>
    </message>
    <message>
        <source>声音：关 (M)</source>
        <translation>Sound: off (M)</translation>
    </message>
    <message>
        <source>界面语言</source>
        <translation>The window&apos;s language</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>中文</translation>
    </message>
    <message>
        <source>缩放：%1%</source>
        <extracomment>%1, %2, ... stand for the numbers of the line, in order, each with the blank or sign before it.</extracomment>
        <translation>Zoom: %1%</translation>
    </message>
    <message>
        <source>战绩统计</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>清除记录</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>确定清除全部记录？</source>
        <translation>Clear the whole record?</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>No</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>暂  停

按 F3 继续</source>
        <translation>Paused

Press F3 to go on</translation>
    </message>
    <message>
        <source>已玩局数：%1</source>
        <extracomment>%1, %2, ... stand for the numbers of the line, in order, each with the blank or sign before it.</extracomment>
        <translation>Hands played: %1</translation>
    </message>
    <message>
        <source>自摸胡牌：%1</source>
        <extracomment>%1, %2, ... stand for the numbers of the line, in order, each with the blank or sign before it.</extracomment>
        <translation>Self-drawn wins: %1</translation>
    </message>
    <message>
        <source>捡炮胡牌：%1</source>
        <extracomment>%1, %2, ... stand for the numbers of the line, in order, each with the blank or sign before it.</extracomment>
        <translation>Wins on a discard: %1</translation>
    </message>
    <message>
        <source>放炮次数：%1</source>
        <extracomment>%1, %2, ... stand for the numbers of the line, in order, each with the blank or sign before it.</extracomment>
        <translation>Discards that paid: %1</translation>
    </message>
    <message>
        <source>流局次数：%1</source>
        <extracomment>%1, %2, ... stand for the numbers of the line, in order, each with the blank or sign before it.</extracomment>
        <translation>Drawn hands: %1</translation>
    </message>
    <message>
        <source>胜　　率：%1%</source>
        <extracomment>%1, %2, ... stand for the numbers of the line, in order, each with the blank or sign before it.</extracomment>
        <translation>Win rate: %1%</translation>
    </message>
    <message>
        <source>单局最佳：%1</source>
        <extracomment>%1, %2, ... stand for the numbers of the line, in order, each with the blank or sign before it.</extracomment>
        <translation>Best hand: %1</translation>
    </message>
    <message>
        <source>单局最佳：-</source>
        <translation>Best hand: -</translation>
    </message>
    <message>
        <source>最长连胜：%1</source>
        <extracomment>%1, %2, ... stand for the numbers of the line, in order, each with the blank or sign before it.</extracomment>
        <translation>Longest streak: %1</translation>
    </message>
    <message>
        <source>近%1天：</source>
        <extracomment>%1, %2, ... stand for the numbers of the line, in order, each with the blank or sign before it.</extracomment>
        <translation>Last %1 days:</translation>
    </message>
    <message>
        <source>还没有对局</source>
        <translation>No hands yet</translation>
    </message>
    <message>
        <source>%1%2%3局%4胡%5</source>
        <extracomment>%1, %2, ... stand for the numbers of the line, in order, each with the blank or sign before it.</extracomment>
        <translation>%1%2 won%4 of%3,%5</translation>
    </message>
    <message>
        <source>提示：选择牌</source>
        <translation>Hint: choose a tile</translation>
    </message>
    <message>
        <source>提示：查找另一张牌</source>
        <translation>Hint: find its twin</translation>
    </message>
    <message>
        <source>已清除：%1</source>
        <extracomment>%1, %2, ... stand for the numbers of the line, in order, each with the blank or sign before it.</extracomment>
        <translation>Cleared:%1</translation>
    </message>
    <message>
        <source>倒计时：</source>
        <translation>Time:</translation>
    </message>
    <message>
        <source>你的得分是：%1分</source>
        <extracomment>%1, %2, ... stand for the numbers of the line, in order, each with the blank or sign before it.</extracomment>
        <translation>Your score: %1</translation>
    </message>
    <message>
        <source>完成，本局您加%1分</source>
        <extracomment>%1, %2, ... stand for the numbers of the line, in order, each with the blank or sign before it.</extracomment>
        <translation>Done! +%1 points</translation>
    </message>
    <message>
        <source>拼图游戏时间：</source>
        <translation>Puzzle time:</translation>
    </message>
    <message>
        <source>数字键“1”，使用“条”作为背景</source>
        <translation>Key 1: bamboo tiles</translation>
    </message>
    <message>
        <source>数字键“2”，使用“筒”作为背景</source>
        <translation>Key 2: dot tiles</translation>
    </message>
    <message>
        <source>数字键“3”，使用“万”作为背景</source>
        <translation>Key 3: character tiles</translation>
    </message>
    <message>
        <source>本盘共赢取得分：</source>
        <translation>Points won:</translation>
    </message>
    <message>
        <source>慢</source>
        <translation>Slow</translation>
    </message>
    <message>
        <source>快</source>
        <translation>Fast</translation>
    </message>
    <message>
        <source>流局</source>
        <translation>Drawn hand</translation>
    </message>
    <message>
        <source>玩法：按空格键开始新的一盘。用方向键把空位旁的牌推进空位，或直接点击空位旁的牌。每一列排成同一点数即得奖励，每张牌都回到原位得分更多；用时越短，奖励越高。</source>
        <translation>How to play: Space deals a new board. The arrow keys push a tile beside the gap into it; a click on a tile beside the gap does the same. Each column showing one rank pays a reward, every tile back in its own place pays more; the quicker, the more.</translation>
    </message>
    <message>
        <source>菜单</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>菜单（在牌桌上点右键也可打开）</source>
        <translation>Menu (a right click on the table opens it too)</translation>
    </message>
    <message>
        <source>新游戏 (Ctrl+N)</source>
        <translation>New game (Ctrl+N)</translation>
    </message>
    <message>
        <source>规则与按键 (F1)</source>
        <translation>Rules and keys (F1)</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>About</translation>
    </message>
    <message>
        <source>退出 (Ctrl+Q)</source>
        <translation>Quit (Ctrl+Q)</translation>
    </message>
    <message>
        <source>四家总分回到 8000，重新开始</source>
        <translation>Every total back to 8000, and start again</translation>
    </message>
    <message>
        <source>保存积分并退出</source>
        <translation>Save the totals and quit</translation>
    </message>
    <message>
        <source>开始新游戏？
四家总分都回到 8000。</source>
        <translation>Start a new game?
Every total goes back to 8000.</translation>
    </message>
    <message>
        <source>规则与按键</source>
        <translation>Rules and keys</translation>
    </message>
    <message>
        <source>许可：作者尚未声明许可证。</source>
        <translation>Licence: the authors have not declared one yet.</translation>
    </message>
    <message>
        <source>积分（majiang.ini）、选择（majiang-player.conf）与战绩（majiang-record.txt）所在文件夹：</source>
        <translation>Totals (majiang.ini), choices (majiang-player.conf) and record (majiang-record.txt) are kept in:</translation>
    </message>
    <message>
        <source>图片、声音与 majiang.conf 所在文件夹：</source>
        <translation>Pictures, sounds and majiang.conf are read from:</translation>
    </message>
    <message>
        <source>最小化（暂停牌局）</source>
        <translation>Minimise (pauses the hand)</translation>
    </message>
    <message>
        <source>换一种桌面</source>
        <translation>Change the table's skin</translation>
    </message>
    <message>
        <source>保存积分并退出 (Ctrl+Q)</source>
        <translation>Save the totals and quit (Ctrl+Q)</translation>
    </message>
    <message>
        <source>牌桌</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>设置与会员</source>
        <translation>Settings and member page</translation>
    </message>
    <message>
        <source>连连看</source>
        <translation>Link-match</translation>
    </message>
    <message>
        <source>拼图</source>
        <translation>Sliding puzzle</translation>
    </message>
    <message>
        <source>规则
108 张牌：条、筒、万各 1 到 9，每种 4 张；没有字牌和花牌，不能吃。每家 13 张，轮流摸一张、打一张。
碰：别家打出的牌，你手里有两张同样的。杠：别家打出的牌你有三张（明杠），或自己摸到第四张（暗杠、加杠）；杠后从牌墙另一端补一张。
胡：一对将加若干组三张（刻子或顺子）。同一张打出的牌，胡先于杠，杠先于碰。
计分（每单位 50 分，K 为赢家的杠数）：自摸赢 6 + 3K，另三家各付 2 + K；点炮赢 1 + K，由放炮的一家付；牌摸完无人胡为流局，不计分。每家从 8000 分开始。
连连看和拼图的奖励加到你的总分。

按键
F2 下一步（洗牌、开始、下一局）  ← → 选牌  Enter 打出  P 碰  K 杠  H 胡  Esc 过
T 提示  F3 或 Pause 暂停  M 声音开关  F1 本页  Ctrl+N 新游戏  Ctrl+Q 退出
拼图：空格 开始  方向键 推牌  1 / 2 / 3 换牌面
连连看：H 提示（扣 10 秒）
菜单：标题栏的“菜单”按钮，或在牌桌上点右键。</source>
        <translation>Rules
108 tiles: bamboo, dots and characters, 1 to 9, four of each; no honours, no flowers, no chow. Each seat holds 13 tiles and in turn draws one and discards one.
Pong: another seat's discard of which you hold two. Kong: another seat's discard of which you hold three (exposed), or the fourth copy drawn yourself (concealed, added); a kong draws a replacement from the far end of the wall.
Win: a pair and groups of three (triplets or runs). On one discard a win goes before a kong, a kong before a pong.
Scoring (units of 50 points, K the winner's kongs): a self-drawn win takes 2 + K from each other seat and gains 6 + 3K; a win on a discard gains 1 + K, paid by the discarder; when the wall runs out with no winner the hand is drawn and moves nothing. Every seat starts at 8000.
The rewards of link-match and the puzzle go to your total.

Keys
F2 next step (shuffle, deal, next hand)  Left Right choose a tile  Enter discard  P pong  K kong  H win  Esc pass
T hint  F3 or Pause pause  M sound on/off  F1 this page  Ctrl+N new game  Ctrl+Q quit
Puzzle: Space deal  arrows slide  1 / 2 / 3 tile set
Link-match: H hint (costs 10 seconds)
Menu: the Menu button in the title strip, or a right click on the table.</translation>
    </message>
    <message>
        <source>连连看最佳：剩%1秒</source>
        <translation>Link-match: %1 s left</translation>
    </message>
    <message>
        <source>连连看最佳：-</source>
        <translation>Link-match: -</translation>
    </message>
    <message>
        <source>拼图最快（条）：%1秒</source>
        <translation>Puzzle, bamboo: %1 s</translation>
    </message>
    <message>
        <source>拼图最快（条）：-</source>
        <translation>Puzzle, bamboo: -</translation>
    </message>
    <message>
        <source>拼图最快（筒）：%1秒</source>
        <translation>Puzzle, dots: %1 s</translation>
    </message>
    <message>
        <source>拼图最快（筒）：-</source>
        <translation>Puzzle, dots: -</translation>
    </message>
    <message>
        <source>拼图最快（万）：%1秒</source>
        <translation>Puzzle, characters: %1 s</translation>
    </message>
    <message>
        <source>拼图最快（万）：-</source>
        <translation>Puzzle, characters: -</translation>
    </message>
    <message>
        <source>没有能连的牌了，已重新洗牌</source>
        <translation>No pair left: reshuffled</translation>
    </message>
    <message>
        <source>这两张牌不一样</source>
        <translation>Those two tiles differ</translation>
    </message>
    <message>
        <source>连不上：连线最多只能拐两个弯</source>
        <translation>No path: a link turns twice at most</translation>
    </message>
    <message>
        <source>时间到！点“开始”再来一局</source>
        <translation>Time is up! Start again</translation>
    </message>
    <message>
        <source>提示：连线连着的两张（扣%1秒）</source>
        <translation>Hint: the pair on the line (%1 s taken)</translation>
    </message>
    <message>
        <source>提示 (H)</source>
        <translation>Hint (H)</translation>
    </message>
    <message>
        <source>显示一对能连上的牌，倒计时扣%1秒</source>
        <translation>Shows a pair to take; costs %1 s of the countdown</translation>
    </message>
    <message>
        <source>好友对局</source>
        <translation>Friends</translation>
    </message>
    <message>
        <source>在游戏服务器上和好友同桌</source>
        <translation>Sit at one table with friends on the game's server</translation>
    </message>
    <message>
        <source>名字:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>桌号:</source>
        <translation>Table:</translation>
    </message>
    <message>
        <source>思考秒数:</source>
        <translation>Answer in s:</translation>
    </message>
    <message>
        <source>开新桌后把桌号告诉好友；好友填桌号加入。空位由电脑坐。</source>
        <translation>Open a table and give its code to your friends; they join with it. Computers take the empty seats.</translation>
    </message>
    <message>
        <source>开新桌</source>
        <translation>New table</translation>
    </message>
    <message>
        <source>加入</source>
        <translation>Join</translation>
    </message>
    <message>
        <source>开始</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>离开</source>
        <translation>Leave</translation>
    </message>
    <message>
        <source>请填写好友给你的桌号。</source>
        <translation>Type the code your friend gave you.</translation>
    </message>
    <message>
        <source>正在连接服务器…</source>
        <translation>Connecting to the server…</translation>
    </message>
    <message>
        <source>已离开好友的牌桌。</source>
        <translation>You have left the friends' table.</translation>
    </message>
    <message>
        <source>桌已开好：把上面的桌号告诉好友。人到齐后点“开始”。</source>
        <translation>Your table is open: give your friends the code above, then click Start.</translation>
    </message>
    <message>
        <source>已入座，等开桌的人开始。</source>
        <translation>Seated: waiting for the table's host to start.</translation>
    </message>
    <message>
        <source>电脑</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>和服务器的连接断了。</source>
        <translation>The connection to the server was lost.</translation>
    </message>
    <message>
        <source>还剩 %1 秒</source>
        <translation>%1 s left</translation>
    </message>
    <message>
        <source>玩家</source>
        <translation>Player</translation>
    </message>
    <message>
        <source>服务器拒绝了。</source>
        <translation>The server refused.</translation>
    </message>
    <message>
        <source>没有这个桌号的牌桌。</source>
        <translation>There is no table with this code.</translation>
    </message>
    <message>
        <source>这个桌号已经有人用了。</source>
        <translation>This code is already in use.</translation>
    </message>
    <message>
        <source>牌桌已经坐满了。</source>
        <translation>The table is full.</translation>
    </message>
    <message>
        <source>牌桌已经开始了。</source>
        <translation>The table has already started.</translation>
    </message>
    <message>
        <source>牌桌已经结束了。</source>
        <translation>The table has ended.</translation>
    </message>
    <message>
        <source>你的座位已在别处入座。</source>
        <translation>Your seat was taken from another window.</translation>
    </message>
    <message>
        <source>已回到牌桌。</source>
        <translation>Back at the table.</translation>
    </message>
    <message>
        <source>和服务器的连接断了，正在重新入座…</source>
        <translation>The connection to the server was lost; taking your seat back…</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <source>bj/title.jpg</source>
        <translation>bj/en/title.jpg</translation>
    </message>
    <message>
        <source>bmp/marker.bmp</source>
        <translation>bmp/en/marker.bmp</translation>
    </message>
    <message>
        <source>bj/btn_start.jpg</source>
        <translation>bj/en/btn_start.jpg</translation>
    </message>
    <message>
        <source>bj/btn_xipai.jpg</source>
        <translation>bj/en/btn_xipai.jpg</translation>
    </message>
    <message>
        <source>bj/btn_kaishi.jpg</source>
        <translation>bj/en/btn_kaishi.jpg</translation>
    </message>
    <message>
        <source>bj/btn_xiayiju.jpg</source>
        <translation>bj/en/btn_xiayiju.jpg</translation>
    </message>
    <message>
        <source>bj/btn_peng.jpg</source>
        <translation>bj/en/btn_peng.jpg</translation>
    </message>
    <message>
        <source>bj/btn_gang.jpg</source>
        <translation>bj/en/btn_gang.jpg</translation>
    </message>
    <message>
        <source>bj/btn_guo.jpg</source>
        <translation>bj/en/btn_guo.jpg</translation>
    </message>
    <message>
        <source>bj/btn_hu.jpg</source>
        <translation>bj/en/btn_hu.jpg</translation>
    </message>
    <message>
        <source>bj/tab_zhuozi0.jpg</source>
        <translation>bj/en/tab_zhuozi0.jpg</translation>
    </message>
    <message>
        <source>bj/tab_zhuozi1.jpg</source>
        <translation>bj/en/tab_zhuozi1.jpg</translation>
    </message>
    <message>
        <source>bj/tab_shezhi0.jpg</source>
        <translation>bj/en/tab_shezhi0.jpg</translation>
    </message>
    <message>
        <source>bj/tab_shezhi1.jpg</source>
        <translation>bj/en/tab_shezhi1.jpg</translation>
    </message>
    <message>
        <source>bj/tab_lianlian0.jpg</source>
        <translation>bj/en/tab_lianlian0.jpg</translation>
    </message>
    <message>
        <source>bj/tab_lianlian1.jpg</source>
        <translation>bj/en/tab_lianlian1.jpg</translation>
    </message>
    <message>
        <source>bj/tab_pintu0.jpg</source>
        <translation>bj/en/tab_pintu0.jpg</translation>
    </message>
    <message>
        <source>bj/tab_pintu1.jpg</source>
        <translation>bj/en/tab_pintu1.jpg</translation>
    </message>
</context>
</TS>
