<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>Form</name>
    <message>
        <source>麻将桌</source>
        <translation>Mahjong Table</translation>
    </message>
    <message>
        <source>欢迎来到麻将桌！每30秒更新一次公告。点击https://majiang-table.net</source>
        <translation>Welcome to the Mahjong Table! The notice is renewed every 30 seconds. Click https://majiang-table.net</translation>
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
