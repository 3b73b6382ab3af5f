<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Accessible</name>
    <message>
        <source>red circle</source>
        <translation>红色圆形</translation>
    </message>
    <message>
        <source>blue moon</source>
        <translation>蓝色月亮</translation>
    </message>
    <message>
        <source>purple triangle</source>
        <translation>紫色三角</translation>
    </message>
    <message>
        <source>teal diamond</source>
        <translation>青色菱形</translation>
    </message>
    <message>
        <source>green cross</source>
        <translation>绿色十字</translation>
    </message>
    <message>
        <source>orange star</source>
        <translation>橙色星星</translation>
    </message>
    <message>
        <source>red sun</source>
        <translation>红色太阳</translation>
    </message>
    <message>
        <source>blue fish</source>
        <translation>蓝色鱼</translation>
    </message>
    <message>
        <source>purple spiral</source>
        <translation>紫色螺旋</translation>
    </message>
    <message>
        <source>teal hunter</source>
        <translation>青色猎人</translation>
    </message>
    <message>
        <source>green deer</source>
        <translation>绿色鹿</translation>
    </message>
    <message>
        <source>orange hand</source>
        <translation>橙色手掌</translation>
    </message>
    <message>
        <source>red jasper</source>
        <translation>红碧玉</translation>
    </message>
    <message>
        <source>blue lapis</source>
        <translation>蓝青金石</translation>
    </message>
    <message>
        <source>purple amethyst</source>
        <translation>紫水晶</translation>
    </message>
    <message>
        <source>teal turquoise</source>
        <translation>青色绿松石</translation>
    </message>
    <message>
        <source>green malachite</source>
        <translation>绿孔雀石</translation>
    </message>
    <message>
        <source>orange tiger&apos;s eye</source>
        <translation>橙色虎眼石</translation>
    </message>
    <message>
        <source>red blossom</source>
        <translation>红色花朵</translation>
    </message>
    <message>
        <source>blue star flower</source>
        <translation>蓝色星形花</translation>
    </message>
    <message>
        <source>purple tulip</source>
        <translation>紫色郁金香</translation>
    </message>
    <message>
        <source>teal daisy</source>
        <translation>青色雏菊</translation>
    </message>
    <message>
        <source>green trefoil</source>
        <translation>绿色三叶草</translation>
    </message>
    <message>
        <source>orange rosette</source>
        <translation>橙色花结</translation>
    </message>
    <message>
        <source>red snowflake</source>
        <translation>红色雪花</translation>
    </message>
    <message>
        <source>blue ice plate</source>
        <translation>蓝色冰片</translation>
    </message>
    <message>
        <source>purple beaded flake</source>
        <translation>紫色珠饰雪花</translation>
    </message>
    <message>
        <source>teal ice star</source>
        <translation>青色冰星</translation>
    </message>
    <message>
        <source>green ringed flake</source>
        <translation>环中绿色雪花</translation>
    </message>
    <message>
        <source>orange ice triangle</source>
        <translation>橙色冰三角</translation>
    </message>
    <message>
        <source>red rose</source>
        <translation>红玫瑰</translation>
    </message>
    <message>
        <source>blue flax</source>
        <translation>蓝色亚麻花</translation>
    </message>
    <message>
        <source>purple pansy</source>
        <translation>紫色三色堇</translation>
    </message>
    <message>
        <source>yellow sunflower</source>
        <translation>黄色向日葵</translation>
    </message>
    <message>
        <source>white daisy</source>
        <translation>白色雏菊</translation>
    </message>
    <message>
        <source>orange gerbera</source>
        <translation>橙色非洲菊</translation>
    </message>
    <message>
        <source>red heart</source>
        <translation>红心</translation>
    </message>
    <message>
        <source>blue shield</source>
        <translation>蓝色盾牌</translation>
    </message>
    <message>
        <source>purple button</source>
        <translation>紫色纽扣</translation>
    </message>
    <message>
        <source>teal drop</source>
        <translation>青色水滴</translation>
    </message>
    <message>
        <source>green badge</source>
        <translation>绿色徽章</translation>
    </message>
    <message>
        <source>orange flower</source>
        <translation>橙色花</translation>
    </message>
    <message>
        <source>Row %1, column %2: %3</source>
        <translation>第%1行，第%2列：%3</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>空</translation>
    </message>
    <message>
        <source>%1, selected</source>
        <translation>%1，已选中</translation>
    </message>
    <message>
        <source>%1, %2 coming</source>
        <translation>%1，下一个球：%2</translation>
    </message>
    <message>
        <source>%1, reachable</source>
        <translation>%1，可到达</translation>
    </message>
    <message>
        <source>Moved %1 to row %2, column %3.</source>
        <translation>已将%1移到第%2行，第%3列。</translation>
    </message>
    <message numerus="yes">
        <source>Line of %1 removed: %2.</source>
        <translation>
            <numerusform>消除了%1个连成一线的%2。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 points, score %2.</source>
        <translation>
            <numerusform>得%1分，总分%2。</numerusform>
        </translation>
    </message>
    <message>
        <source>New balls: %1.</source>
        <translation>新球：%1。</translation>
    </message>
    <message>
        <source>%1 at row %2, column %3</source>
        <translation>第%2行第%3列的%1</translation>
    </message>
    <message>
        <source>; </source>
        <translation>；</translation>
    </message>
    <message>
        <source>No path.</source>
        <translation>无路可走。</translation>
    </message>
    <message>
        <source>Undone.</source>
        <translation>已撤销。</translation>
    </message>
    <message>
        <source>New game.</source>
        <translation>新游戏。</translation>
    </message>
    <message numerus="yes">
        <source>Game over, %1 points.</source>
        <translation>
            <numerusform>游戏结束，%1分。</numerusform>
        </translation>
    </message>
    <message>
        <source>Board</source>
        <translation>棋盘</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>得分</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>最高分</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>新游戏</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Home page</source>
        <translation>主页</translation>
    </message>
    <message>
        <source>Hint: move %1 from row %2, column %3 to row %4, column %5.</source>
        <translation>提示：将第%2行第%3列的%1移到第%4行第%5列。</translation>
    </message>
    <message>
        <source>Selection dropped.</source>
        <translation>已取消选择。</translation>
    </message>
    <message>
        <source>No ball selected: choose a ball first.</source>
        <translation>未选中球：请先选择一个球。</translation>
    </message>
    <message>
        <source>Points %1, best %2.</source>
        <translation>得分%1，最高分%2。</translation>
    </message>
    <message numerus="yes">
        <source>%d points</source>
        <translation>
            <numerusform>%d分</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CHelpWindow</name>
    <message>
        <source>Pebrix Help</source>
        <translation>Pebrix 帮助</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>Puzzle game</source>
        <translation>益智游戏</translation>
    </message>
    <message>
        <source>Move coloured balls into lines of four or more</source>
        <translation>移动彩球，把四个或更多同色球连成一线</translation>
    </message>
    <message>
        <source>puzzle;balls;lines;colors;board;</source>
        <translation>益智;彩球;连线;颜色;棋盘;</translation>
    </message>
    <message>
        <source>Pebrix is a puzzle of coloured balls on an 8 × 8 board. Select a ball with a click, then click an empty cell it can reach through empty cells: it moves there. Four or more balls of one colour in a row, column or diagonal vanish and score points.</source>
        <translation>Pebrix 是一款在 8 × 8 棋盘上玩的彩球益智游戏。单击选中一个球，再单击一个它能经由空格到达的空格，球就会移过去。同一颜色的四个或更多球排成一行、一列或一条斜线时就会消失并得分。</translation>
    </message>
    <message>
        <source>After every move three announced balls drop onto the board, and the game ends when the board is nearly full. Every move can be taken back. Seven ball sets, four backgrounds and five panel colours are there to choose from.</source>
        <translation>每走一步后，三个预告的球会落到棋盘上；棋盘快满时游戏结束。每一步都可以撤销。有七套彩球、四种背景和五种面板颜色可供选择。</translation>
    </message>
    <message>
        <source>A game in progress with the Snow balls on the blue background</source>
        <translation>一局进行中的游戏：蓝色背景上的“雪”彩球</translation>
    </message>
    <message>
        <source>The Stones ball set on grass</source>
        <translation>草地上的“宝石”彩球</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message numerus="yes">
        <source>You have %d points</source>
        <translation>
            <numerusform>您得了 %d 分</numerusform>
        </translation>
    </message>
    <message>
        <source>Pebrix Version 1.67</source>
        <translation>Pebrix 版本 1.67</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Visit home page</source>
        <translation>访问主页</translation>
    </message>
    <message>
        <source>It is new BEST result, enter your name, please.</source>
        <translation>新的最高分！请输入您的名字。</translation>
    </message>
    <message>
        <source>About Pebrix</source>
        <translation>关于 Pebrix</translation>
    </message>
    <message>
        <source>Game Over.</source>
        <translation>游戏结束</translation>
    </message>
    <message>
        <source>Best results.</source>
        <translation>最高分</translation>
    </message>
    <message>
        <source>Best Results</source>
        <translation>排行榜</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message numerus="yes">
        <source>Results waiting to be stored: %d</source>
        <translation>
            <numerusform>%d 项成绩等待保存</numerusform>
        </translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>磁盘已满。</translation>
    </message>
    <message>
        <source>The history cannot be written here.</source>
        <translation>无法在此写入历史记录。</translation>
    </message>
    <message>
        <source>Another running Pebrix is writing the history.</source>
        <translation>另一个正在运行的 Pebrix 正在写入历史记录。</translation>
    </message>
    <message>
        <source>The history cannot be opened.</source>
        <translation>无法打开历史记录。</translation>
    </message>
    <message>
        <source>Clear Best Results</source>
        <translation>清除排行榜</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Clear…</source>
        <translation>清除…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Remove every result from the table of best results?</source>
        <translation>要从排行榜中删除所有成绩吗？</translation>
    </message>
    <message>
        <source>Game %d</source>
        <translation>第 %d 局</translation>
    </message>
    <message numerus="yes">
        <source>Pebrix, game %1: %2 points</source>
        <translation>
            <numerusform>Pebrix，第 %1 局：%2 分</numerusform>
        </translation>
    </message>
    <message>
        <source>Please enter a whole number from 1 to 999999999.</source>
        <translation>请输入 1 到 999999999 之间的整数。</translation>
    </message>
    <message>
        <source>Rank	Name	Points	Date	Game</source>
        <translation>名次	姓名	得分	日期	局号</translation>
    </message>
    <message>
        <source>Game number (1 to 999999999):</source>
        <translation>局号（1 到 999999999）：</translation>
    </message>
    <message>
        <source>Play Game Number</source>
        <translation>按局号开局</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>统计</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>得分</translation>
    </message>
    <message>
        <source>Date	Points	Moves	Game</source>
        <translation>日期	得分	步数	局号</translation>
    </message>
    <message>
        <source>Clear History…</source>
        <translation>清除历史…</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>清除历史</translation>
    </message>
    <message>
        <source>Remove every game from the history? This cannot be undone.</source>
        <translation>要从历史中删除所有游戏吗？此操作无法撤销。</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>回放</translation>
    </message>
</context>
<context>
    <name>Home</name>
    <message>
        <source>Pebrix – home page</source>
        <extracomment>The title of the site&apos;s home page (the browser&apos;s tab shows it).</extracomment>
        <translation>Pebrix – 主页</translation>
    </message>
    <message>
        <source>Pebrix is a puzzle of coloured balls on an 8 × 8 board. Move a ball to any empty cell it can reach; line up four or more balls of one colour in a row, a column or a diagonal and they vanish and score. After every move that scores nothing, new balls arrive. The game ends when the board is full.</source>
        <extracomment>The home page&apos;s first paragraph: what the game is.</extracomment>
        <translation>Pebrix 是一款在 8 × 8 格棋盘上摆放彩色球的益智游戏。把一个球移到它能到达的任意空格；让同色的四个或更多球在一行、一列或斜线上连成一线，它们就会消失并得分。每走一步如果没有得分，就会出现新的球。棋盘放满时游戏结束。</translation>
    </message>
    <message>
        <source>It plays in the browser, on phones and offline, and installs as an app from the browser&apos;s menu. There is a desktop version for Linux too.</source>
        <extracomment>The home page&apos;s second paragraph.</extracomment>
        <translation>它可以在浏览器中、手机上和离线时玩，还能从浏览器菜单安装为应用。另有适用于 Linux 的桌面版。</translation>
    </message>
    <message>
        <source>Play Pebrix</source>
        <extracomment>The home page&apos;s link to the game.</extracomment>
        <translation>玩 Pebrix</translation>
    </message>
    <message>
        <source>Play today&apos;s game</source>
        <extracomment>The home page&apos;s link to the numbered game of the day (Today&apos;s Game).</extracomment>
        <translation>玩每日一局</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>The home page&apos;s link to the help page.</extracomment>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Today&apos;s game</source>
        <extracomment>A heading of the home page: the numbered game of the day (Today&apos;s Game).</extracomment>
        <translation>每日一局</translation>
    </message>
    <message>
        <source>Every day has a numbered game of its own, the same balls for everybody who plays it:</source>
        <extracomment>Before the link to the numbered game of the day.</extracomment>
        <translation>每天都有一局专属的编号游戏，所有玩家的球都相同：</translation>
    </message>
    <message>
        <source>Game %1</source>
        <extracomment>The link to the numbered game of the day; %1 is its number (the date, as 20261218).</extracomment>
        <translation>第 %1 局</translation>
    </message>
    <message>
        <source>Compare your points with your friends&apos;.</source>
        <extracomment>After the link to the numbered game of the day.</extracomment>
        <translation>和朋友比比得分吧。</translation>
    </message>
    <message>
        <source>Licence</source>
        <extracomment>A heading of the home page, above the licence&apos;s text (which stays in English).</extracomment>
        <translation>许可证</translation>
    </message>
    <message>
        <source>Pebrix is free software under the MIT licence:</source>
        <extracomment>Before the licence&apos;s text.</extracomment>
        <translation>Pebrix 是采用 MIT 许可证的自由软件：</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>Ctrl</source>
        <extracomment>The Ctrl key in a shortcut such as Ctrl+N, as desktops of the language name it (German &quot;Strg&quot;).</extracomment>
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>Shift</source>
        <extracomment>The Shift key in a shortcut, as desktops of the language name it.</extracomment>
        <translation>Shift</translation>
    </message>
    <message>
        <source>Alt</source>
        <extracomment>The Alt key in a shortcut, as desktops of the language name it.</extracomment>
        <translation>Alt</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;New	Ctrl+N</source>
        <translation>新游戏(&amp;N)	Ctrl+N</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>色彩(&amp;C)</translation>
    </message>
    <message>
        <source>Primeval art</source>
        <translation>原始艺术(&amp;P)</translation>
    </message>
    <message>
        <source>Stones</source>
        <translation>宝石(&amp;T)</translation>
    </message>
    <message>
        <source>Flowers</source>
        <translation>花朵(&amp;F)</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>雪(&amp;S)</translation>
    </message>
    <message>
        <source>Fresh flowers</source>
        <translation>鲜花(&amp;R)</translation>
    </message>
    <message>
        <source>Colorful</source>
        <translation>缤纷(&amp;O)</translation>
    </message>
    <message>
        <source>Standart</source>
        <translation>标准(&amp;T)</translation>
    </message>
    <message>
        <source>Grass</source>
        <translation>草地(&amp;G)</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>蓝色(&amp;B)</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>橙色(&amp;O)</translation>
    </message>
    <message>
        <source>Light Blue</source>
        <translation>浅蓝色(&amp;L)</translation>
    </message>
    <message>
        <source>Dark Blue</source>
        <translation>深蓝色(&amp;D)</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>绿色(&amp;G)</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>粉红色(&amp;P)</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>动画(&amp;A)</translation>
    </message>
    <message>
        <source>Show Next</source>
        <translation>显示下一组球(&amp;N)</translation>
    </message>
    <message>
        <source>Select Tiles</source>
        <translation>选择彩球(&amp;T)</translation>
    </message>
    <message>
        <source>Back Picture</source>
        <translation>背景图片(&amp;B)</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>声音(&amp;S)</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>选择颜色(&amp;C)</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小(&amp;Z)</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自动(&amp;A)</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>&amp;100%</translation>
    </message>
    <message>
        <source>200%</source>
        <translation>&amp;200%</translation>
    </message>
    <message>
        <source>300%</source>
        <translation>&amp;300%</translation>
    </message>
    <message>
        <source>&amp;About Pebrix...</source>
        <translation>关于 Pebrix(&amp;A)…</translation>
    </message>
    <message>
        <source>Home page</source>
        <translation>主页(&amp;P)</translation>
    </message>
    <message>
        <source>Help	F1</source>
        <translation>帮助(&amp;H)	F1</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>选项(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>Animate Moves</source>
        <translation>移动动画(&amp;M)</translation>
    </message>
    <message>
        <source>Best Results...</source>
        <translation>排行榜(&amp;B)…</translation>
    </message>
    <message>
        <source>Continue Last Game</source>
        <translation>启动时继续上一局(&amp;L)</translation>
    </message>
    <message>
        <source>Show Reachable Cells</source>
        <translation>显示可到达的格子(&amp;R)</translation>
    </message>
    <message>
        <source>Play Game Number...</source>
        <translation>按局号开局(&amp;G)…</translation>
    </message>
    <message>
        <source>Today&apos;s Game</source>
        <translation>每日一局(&amp;T)</translation>
    </message>
    <message>
        <source>Hint	H</source>
        <translation>提示(&amp;T)	H</translation>
    </message>
    <message>
        <source>&amp;Watch the Computer Play</source>
        <translation>观看电脑玩游戏(&amp;W)</translation>
    </message>
    <message>
        <source>Statistics...</source>
        <translation>统计(&amp;S)…</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Failed to launch help.</source>
        <translation>无法打开帮助。</translation>
    </message>
    <message>
        <source>The history of your games was damaged. It was set aside, and a new one was started.</source>
        <translation>您的游戏历史记录已损坏。它已被移到一旁，并开始了新的历史记录。</translation>
    </message>
    <message numerus="yes">
        <source>Games that could not be stored in the history and are lost: %d</source>
        <translation>
            <numerusform>%d 局游戏无法保存到历史记录中，将会丢失</numerusform>
        </translation>
    </message>
    <message>
        <source>The address asks for a game number that does not exist (numbers run from 1 to 999999999). An ordinary game starts instead.</source>
        <translation>地址中的局号不存在（局号范围为 1 到 999999999）。改为开始一局普通游戏。</translation>
    </message>
    <message>
        <source>This game cannot be replayed: its moves were not kept.</source>
        <translation>无法回放这一局：它的走法没有保存。</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Help</source>
        <extracomment>The caption and name of the window that shows the help page over the game.</extracomment>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Pebrix has ended.</source>
        <extracomment>Shown when the game was ended (File &gt; Exit) in a browser tab that cannot close.</extracomment>
        <translation>Pebrix 已退出。</translation>
    </message>
    <message>
        <source>Play again</source>
        <extracomment>The button below &quot;Pebrix has ended.&quot;: loads the game again.</extracomment>
        <translation>再玩一次</translation>
    </message>
    <message>
        <source>Copy</source>
        <extracomment>The button that copies the line a finished numbered game offers to pass on.</extracomment>
        <translation>复制</translation>
    </message>
    <message>
        <source>Your result to pass on</source>
        <extracomment>For screen readers: the name of the field holding that line.</extracomment>
        <translation>要分享的成绩</translation>
    </message>
    <message>
        <source>Menu</source>
        <extracomment>For screen readers: the name of the menu bar.</extracomment>
        <translation>菜单</translation>
    </message>
    <message>
        <source>Pebrix board</source>
        <extracomment>For screen readers: the name of the picture of the game (board and panel).</extracomment>
        <translation>Pebrix 棋盘</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>NEW</source>
        <extracomment>The new-game button at the top of the side panel: capitals, short (the button is 144 pixels wide at 20 pixels a letter height).</extracomment>
        <translation>新游戏</translation>
    </message>
    <message>
        <source>UnDo</source>
        <extracomment>The button below the new-game button that takes the last move back: one short word.</extracomment>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Points:</source>
        <extracomment>The label above the field that shows the score, with its colon as the language writes it.</extracomment>
        <translation>得分：</translation>
    </message>
    <message>
        <source>Best:</source>
        <extracomment>The label above the field that shows the best result so far, with its colon.</extracomment>
        <translation>最高分：</translation>
    </message>
    <message>
        <source>Get more
games!</source>
        <extracomment>The large button at the bottom of the side panel that opens the home page with more games: two short lines, separated by the line break.</extracomment>
        <translation>更多
游戏！</translation>
    </message>
</context>
<context>
    <name>Question</name>
    <message numerus="yes">
        <source>Start a new game? This one (%1 points) will end.</source>
        <translation>
            <numerusform>开始新游戏？当前这局（%1 分）将结束。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Replay</name>
    <message>
        <source>%1 – replay, step %2 of %3</source>
        <translation>%1 – 回放，第 %2 步，共 %3 步</translation>
    </message>
    <message>
        <source>First step</source>
        <extracomment>The replay&apos;s button (under the game on the page) that shows the first position.</extracomment>
        <translation>第一步</translation>
    </message>
    <message>
        <source>Previous step</source>
        <extracomment>The replay&apos;s button that steps back one turn.</extracomment>
        <translation>上一步</translation>
    </message>
    <message>
        <source>Play</source>
        <extracomment>The replay&apos;s button that plays the replay on, a turn at a time.</extracomment>
        <translation>播放</translation>
    </message>
    <message>
        <source>Next step</source>
        <extracomment>The replay&apos;s button that steps on one turn.</extracomment>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Last step</source>
        <extracomment>The replay&apos;s button that shows the last position.</extracomment>
        <translation>最后一步</translation>
    </message>
    <message>
        <source>End replay</source>
        <extracomment>The replay&apos;s button that ends the replay and gives back the game in progress.</extracomment>
        <translation>结束回放</translation>
    </message>
    <message>
        <source>Share the replay&apos;s link</source>
        <extracomment>The replay&apos;s button that passes on a link to the numbered game replayed (the system&apos;s share sheet, else the link copied and shown below the game).</extracomment>
        <translation>分享回放链接</translation>
    </message>
    <message>
        <source>The replay&apos;s link to pass on</source>
        <extracomment>For screen readers: the name of the field below the game that holds that link.</extracomment>
        <translation>要分享的回放链接</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>Games played: %1</source>
        <translation>已玩局数：%1</translation>
    </message>
    <message>
        <source>Games ended: %1</source>
        <translation>已结束局数：%1</translation>
    </message>
    <message>
        <source>Mean score: %1</source>
        <translation>平均得分：%1</translation>
    </message>
    <message>
        <source>Median score: %1</source>
        <translation>得分中位数：%1</translation>
    </message>
    <message>
        <source>Best score: %1</source>
        <translation>最高得分：%1</translation>
    </message>
    <message>
        <source>Mean moves: %1</source>
        <translation>平均步数：%1</translation>
    </message>
    <message>
        <source>Today&apos;s Game %1: score %2</source>
        <translation>每日一局 %1：得分 %2</translation>
    </message>
    <message>
        <source>Today&apos;s Game %1: not played yet</source>
        <translation>每日一局 %1：尚未开始</translation>
    </message>
    <message>
        <source>Current daily streak: %1</source>
        <translation>当前连续天数：%1</translation>
    </message>
    <message>
        <source>Longest daily streak: %1</source>
        <translation>最长连续天数：%1</translation>
    </message>
    <message>
        <source>Scores (* the last game): %1</source>
        <translation>得分分布（* 最近一局）：%1</translation>
    </message>
    <message>
        <source>Last scores: %1</source>
        <translation>最近得分：%1</translation>
    </message>
</context>
<context>
    <name>Tabs</name>
    <message>
        <source>Pebrix is open in another tab.</source>
        <extracomment>Shown in a second browser tab of the game while the first one plays it, above the button that takes the game over.</extracomment>
        <translation>Pebrix 已在另一个标签页中打开。</translation>
    </message>
    <message>
        <source>Pebrix is now played in another tab.</source>
        <extracomment>Shown in a browser tab whose game another tab has taken over, above the button that takes it back.</extracomment>
        <translation>Pebrix 现在正在另一个标签页中进行。</translation>
    </message>
    <message>
        <source>Play here</source>
        <extracomment>The button that takes the game over from the other browser tab and plays it in this one.</extracomment>
        <translation>在此玩</translation>
    </message>
</context>
</TS>
