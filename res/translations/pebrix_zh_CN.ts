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
        <translation>%1，即将出现%2</translation>
    </message>
    <message>
        <source>%1, reachable</source>
        <translation>%1，可到达</translation>
    </message>
    <message>
        <source>Moved %1 to row %2, column %3.</source>
        <translation>已将%1移到第%2行，第%3列。</translation>
    </message>
    <message>
        <source>Line of %1 removed: %2.</source>
        <translation>消除%1个一行：%2。</translation>
    </message>
    <message>
        <source>%1 points, score %2.</source>
        <translation>得%1分，总分%2。</translation>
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
    <message>
        <source>Game over, %1 points.</source>
        <translation>游戏结束，%1分。</translation>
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
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>You have %d points</source>
        <translation>您得了 %d 分</translation>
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
        <translation>新的最高纪录！请输入您的名字。</translation>
    </message>
    <message>
        <source>About Pebrix</source>
        <translation>关于 Pebrix</translation>
    </message>
    <message>
        <source>Game Over.</source>
        <translation>游戏结束。</translation>
    </message>
    <message>
        <source>Best results.</source>
        <translation>最高纪录。</translation>
    </message>
    <message>
        <source>Best Results</source>
        <translation>最佳成绩</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Clear Best Results</source>
        <translation>清除最佳成绩</translation>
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
        <source>Rank	Name	Points	Date</source>
        <translation>名次	姓名	得分	日期</translation>
    </message>
    <message>
        <source>Remove every result from the table of best results?</source>
        <translation>要从最佳成绩表中删除所有成绩吗？</translation>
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
        <translation>色彩</translation>
    </message>
    <message>
        <source>Primeval art</source>
        <translation>原始艺术</translation>
    </message>
    <message>
        <source>Stones</source>
        <translation>宝石</translation>
    </message>
    <message>
        <source>Flowers</source>
        <translation>花朵</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>雪</translation>
    </message>
    <message>
        <source>Fresh flowers</source>
        <translation>鲜花</translation>
    </message>
    <message>
        <source>Colorful</source>
        <translation>缤纷</translation>
    </message>
    <message>
        <source>Standart</source>
        <translation>标准</translation>
    </message>
    <message>
        <source>Grass</source>
        <translation>草地</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>蓝色</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>橙色</translation>
    </message>
    <message>
        <source>Light Blue</source>
        <translation>浅蓝</translation>
    </message>
    <message>
        <source>Dark Blue</source>
        <translation>深蓝</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>绿色</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>粉红</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>动画</translation>
    </message>
    <message>
        <source>Show Next</source>
        <translation>显示下一组</translation>
    </message>
    <message>
        <source>Select Tiles</source>
        <translation>选择彩球</translation>
    </message>
    <message>
        <source>Back Picture</source>
        <translation>背景图片</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>声音</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>选择颜色</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>200%</source>
        <translation>200%</translation>
    </message>
    <message>
        <source>300%</source>
        <translation>300%</translation>
    </message>
    <message>
        <source>&amp;About Pebrix...</source>
        <translation>关于 Pebrix(&amp;A)...</translation>
    </message>
    <message>
        <source>Home page</source>
        <translation>主页</translation>
    </message>
    <message>
        <source>Help	F1</source>
        <translation>帮助	F1</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>Animate Moves</source>
        <translation>移动动画</translation>
    </message>
    <message>
        <source>Best Results...</source>
        <translation>最佳成绩...</translation>
    </message>
    <message>
        <source>Continue Last Game</source>
        <translation>继续上一局</translation>
    </message>
    <message>
        <source>Show Reachable Cells</source>
        <translation>显示可到达的格子</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Failed to launch help.</source>
        <translation>无法打开帮助。</translation>
    </message>
</context>
</TS>
