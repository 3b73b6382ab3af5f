<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>Accessible</name>
    <message>
        <source>red circle</source>
        <translation>赤い円</translation>
    </message>
    <message>
        <source>blue moon</source>
        <translation>青い月</translation>
    </message>
    <message>
        <source>purple triangle</source>
        <translation>紫の三角</translation>
    </message>
    <message>
        <source>teal diamond</source>
        <translation>青緑のひし形</translation>
    </message>
    <message>
        <source>green cross</source>
        <translation>緑の十字</translation>
    </message>
    <message>
        <source>orange star</source>
        <translation>オレンジの星</translation>
    </message>
    <message>
        <source>red sun</source>
        <translation>赤い太陽</translation>
    </message>
    <message>
        <source>blue fish</source>
        <translation>青い魚</translation>
    </message>
    <message>
        <source>purple spiral</source>
        <translation>紫の渦巻き</translation>
    </message>
    <message>
        <source>teal hunter</source>
        <translation>青緑の狩人</translation>
    </message>
    <message>
        <source>green deer</source>
        <translation>緑の鹿</translation>
    </message>
    <message>
        <source>orange hand</source>
        <translation>オレンジの手</translation>
    </message>
    <message>
        <source>red jasper</source>
        <translation>赤い碧玉</translation>
    </message>
    <message>
        <source>blue lapis</source>
        <translation>青いラピスラズリ</translation>
    </message>
    <message>
        <source>purple amethyst</source>
        <translation>紫のアメジスト</translation>
    </message>
    <message>
        <source>teal turquoise</source>
        <translation>青緑のトルコ石</translation>
    </message>
    <message>
        <source>green malachite</source>
        <translation>緑のマラカイト</translation>
    </message>
    <message>
        <source>orange tiger&apos;s eye</source>
        <translation>オレンジのタイガーアイ</translation>
    </message>
    <message>
        <source>red blossom</source>
        <translation>赤い花</translation>
    </message>
    <message>
        <source>blue star flower</source>
        <translation>青い星形の花</translation>
    </message>
    <message>
        <source>purple tulip</source>
        <translation>紫のチューリップ</translation>
    </message>
    <message>
        <source>teal daisy</source>
        <translation>青緑のヒナギク</translation>
    </message>
    <message>
        <source>green trefoil</source>
        <translation>緑の三つ葉</translation>
    </message>
    <message>
        <source>orange rosette</source>
        <translation>オレンジのロゼット</translation>
    </message>
    <message>
        <source>red snowflake</source>
        <translation>赤い雪の結晶</translation>
    </message>
    <message>
        <source>blue ice plate</source>
        <translation>青い氷の板</translation>
    </message>
    <message>
        <source>purple beaded flake</source>
        <translation>紫の玉飾りの結晶</translation>
    </message>
    <message>
        <source>teal ice star</source>
        <translation>青緑の氷の星</translation>
    </message>
    <message>
        <source>green ringed flake</source>
        <translation>輪の中の緑の結晶</translation>
    </message>
    <message>
        <source>orange ice triangle</source>
        <translation>オレンジの氷の三角</translation>
    </message>
    <message>
        <source>red rose</source>
        <translation>赤いバラ</translation>
    </message>
    <message>
        <source>blue flax</source>
        <translation>青いアマ</translation>
    </message>
    <message>
        <source>purple pansy</source>
        <translation>紫のパンジー</translation>
    </message>
    <message>
        <source>yellow sunflower</source>
        <translation>黄色いヒマワリ</translation>
    </message>
    <message>
        <source>white daisy</source>
        <translation>白いデイジー</translation>
    </message>
    <message>
        <source>orange gerbera</source>
        <translation>オレンジのガーベラ</translation>
    </message>
    <message>
        <source>red heart</source>
        <translation>赤いハート</translation>
    </message>
    <message>
        <source>blue shield</source>
        <translation>青い盾</translation>
    </message>
    <message>
        <source>purple button</source>
        <translation>紫のボタン</translation>
    </message>
    <message>
        <source>teal drop</source>
        <translation>青緑のしずく</translation>
    </message>
    <message>
        <source>green badge</source>
        <translation>緑のバッジ</translation>
    </message>
    <message>
        <source>orange flower</source>
        <translation>オレンジの花</translation>
    </message>
    <message>
        <source>Row %1, column %2: %3</source>
        <translation>%1行%2列：%3</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>空き</translation>
    </message>
    <message>
        <source>%1, selected</source>
        <translation>%1、選択中</translation>
    </message>
    <message>
        <source>%1, %2 coming</source>
        <translation>%1、次の玉：%2</translation>
    </message>
    <message>
        <source>%1, reachable</source>
        <translation>%1、移動可能</translation>
    </message>
    <message>
        <source>Moved %1 to row %2, column %3.</source>
        <translation>%1を%2行%3列に移動しました。</translation>
    </message>
    <message numerus="yes">
        <source>Line of %1 removed: %2.</source>
        <translation>
            <numerusform>%2が%1個並んで消えました。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 points, score %2.</source>
        <translation>
            <numerusform>%1点獲得、スコア%2。</numerusform>
        </translation>
    </message>
    <message>
        <source>New balls: %1.</source>
        <translation>新しい玉：%1。</translation>
    </message>
    <message>
        <source>%1 at row %2, column %3</source>
        <translation>%2行%3列に%1</translation>
    </message>
    <message>
        <source>; </source>
        <translation>、</translation>
    </message>
    <message>
        <source>No path.</source>
        <translation>道がありません。</translation>
    </message>
    <message>
        <source>Undone.</source>
        <translation>元に戻しました。</translation>
    </message>
    <message>
        <source>New game.</source>
        <translation>新しいゲーム。</translation>
    </message>
    <message numerus="yes">
        <source>Game over, %1 points.</source>
        <translation>
            <numerusform>ゲームオーバー、%1点。</numerusform>
        </translation>
    </message>
    <message>
        <source>Board</source>
        <translation>盤面</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>得点</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>最高記録</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>新しいゲーム</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Home page</source>
        <translation>ホームページ</translation>
    </message>
    <message>
        <source>Hint: move %1 from row %2, column %3 to row %4, column %5.</source>
        <translation>ヒント：%2行%3列の%1を%4行%5列に移動します。</translation>
    </message>
    <message>
        <source>Selection dropped.</source>
        <translation>選択を解除しました。</translation>
    </message>
    <message>
        <source>No ball selected: choose a ball first.</source>
        <translation>玉が選ばれていません：先に玉を選んでください。</translation>
    </message>
    <message>
        <source>Points %1, best %2.</source>
        <translation>得点%1、最高記録%2。</translation>
    </message>
    <message numerus="yes">
        <source>%d points</source>
        <translation>
            <numerusform>%d点</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CHelpWindow</name>
    <message>
        <source>Pebrix Help</source>
        <translation>Pebrix ヘルプ</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>Puzzle game</source>
        <translation>パズルゲーム</translation>
    </message>
    <message>
        <source>Move coloured balls into lines of four or more</source>
        <translation>色の玉を動かして4つ以上並べよう</translation>
    </message>
    <message>
        <source>puzzle;balls;lines;colors;board;</source>
        <translation>パズル;玉;並べる;色;盤;</translation>
    </message>
    <message>
        <source>Pebrix is a puzzle of coloured balls on an 8 × 8 board. Select a ball with a click, then click an empty cell it can reach through empty cells: it moves there. Four or more balls of one colour in a row, column or diagonal vanish and score points.</source>
        <translation>Pebrix は 8 × 8 の盤で色とりどりの玉を動かすパズルです。玉をクリックして選び、空きマスを通ってたどり着ける空きマスをクリックすると、玉がそこへ移ります。同じ色の玉が縦、横、斜めに四つ以上並ぶと消えて得点になります。</translation>
    </message>
    <message>
        <source>After every move three announced balls drop onto the board, and the game ends when the board is nearly full. Every move can be taken back. Seven ball sets, four backgrounds and five panel colours are there to choose from.</source>
        <translation>一手ごとに予告された玉が三つ盤に落ち、盤がほぼ埋まるとゲームは終わります。どの手も取り消せます。七種類の玉、四種類の背景、五色のパネルから選べます。</translation>
    </message>
    <message>
        <source>A game in progress with the Snow balls on the blue background</source>
        <translation>青の背景に「雪」の玉で遊んでいるゲーム</translation>
    </message>
    <message>
        <source>The Stones ball set on grass</source>
        <translation>草原の背景に「石」の玉</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message numerus="yes">
        <source>You have %d points</source>
        <translation>
            <numerusform>%d点を獲得しました</numerusform>
        </translation>
    </message>
    <message>
        <source>Pebrix Version 1.67</source>
        <translation>Pebrix バージョン 1.67</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Visit home page</source>
        <translation>ホームページを開く</translation>
    </message>
    <message>
        <source>It is new BEST result, enter your name, please.</source>
        <translation>最高記録を更新しました！名前を入力してください。</translation>
    </message>
    <message>
        <source>About Pebrix</source>
        <translation>Pebrix について</translation>
    </message>
    <message>
        <source>Game Over.</source>
        <translation>ゲームオーバー</translation>
    </message>
    <message>
        <source>Best results.</source>
        <translation>最高記録</translation>
    </message>
    <message>
        <source>Best Results</source>
        <translation>最高記録一覧</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message numerus="yes">
        <source>Results waiting to be stored: %d</source>
        <translation>
            <numerusform>保存待ちの結果：%d件</numerusform>
        </translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>ディスクがいっぱいです。</translation>
    </message>
    <message>
        <source>The history cannot be written here.</source>
        <translation>ここには履歴を書き込めません。</translation>
    </message>
    <message>
        <source>Another running Pebrix is writing the history.</source>
        <translation>起動中の別の Pebrix が履歴を書き込んでいます。</translation>
    </message>
    <message>
        <source>The history cannot be opened.</source>
        <translation>履歴を開けません。</translation>
    </message>
    <message>
        <source>Clear Best Results</source>
        <translation>最高記録一覧の消去</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>消去</translation>
    </message>
    <message>
        <source>Clear…</source>
        <translation>消去…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Remove every result from the table of best results?</source>
        <translation>最高記録一覧からすべての記録を削除しますか？</translation>
    </message>
    <message>
        <source>Game %d</source>
        <translation>ゲーム %d</translation>
    </message>
    <message numerus="yes">
        <source>Pebrix, game %1: %2 points</source>
        <translation>
            <numerusform>Pebrix、ゲーム %1：%2点</numerusform>
        </translation>
    </message>
    <message>
        <source>Please enter a whole number from 1 to 999999999.</source>
        <translation>1 から 999999999 までの整数を入力してください。</translation>
    </message>
    <message>
        <source>Rank	Name	Points	Date	Game</source>
        <translation>順位	名前	得点	日付	ゲーム</translation>
    </message>
    <message>
        <source>Game number (1 to 999999999):</source>
        <translation>ゲーム番号（1〜999999999）：</translation>
    </message>
    <message>
        <source>Play Game Number</source>
        <translation>番号を指定してプレイ</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>統計</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>得点</translation>
    </message>
    <message>
        <source>Date	Points	Moves	Game</source>
        <translation>日付	得点	手数	ゲーム</translation>
    </message>
    <message>
        <source>Clear History…</source>
        <translation>履歴を消去…</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>履歴を消去</translation>
    </message>
    <message>
        <source>Remove every game from the history? This cannot be undone.</source>
        <translation>履歴からすべてのゲームを削除しますか？元に戻すことはできません。</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>再生</translation>
    </message>
</context>
<context>
    <name>Home</name>
    <message>
        <source>Pebrix – home page</source>
        <extracomment>The title of the site&apos;s home page (the browser&apos;s tab shows it).</extracomment>
        <translation>Pebrix – ホームページ</translation>
    </message>
    <message>
        <source>Pebrix is a puzzle of coloured balls on an 8 × 8 board. Move a ball to any empty cell it can reach; line up four or more balls of one colour in a row, a column or a diagonal and they vanish and score. After every move that scores nothing, new balls arrive. The game ends when the board is full.</source>
        <extracomment>The home page&apos;s first paragraph: what the game is.</extracomment>
        <translation>Pebrixは、8×8マスの盤に色とりどりの玉を並べるパズルです。玉は、たどり着ける空いたマスならどこへでも動かせます。同じ色の玉を横の行、縦の列、または斜めに4個以上並べると、消えて得点になります。得点にならない手のあとには、新しい玉が出てきます。盤がいっぱいになるとゲーム終了です。</translation>
    </message>
    <message>
        <source>It plays in the browser, on phones and offline, and installs as an app from the browser&apos;s menu. There is a desktop version for Linux too.</source>
        <extracomment>The home page&apos;s second paragraph.</extracomment>
        <translation>ブラウザーでもスマートフォンでもオフラインでも遊べ、ブラウザーのメニューからアプリとしてインストールできます。Linux用のデスクトップ版もあります。</translation>
    </message>
    <message>
        <source>Play Pebrix</source>
        <extracomment>The home page&apos;s link to the game.</extracomment>
        <translation>Pebrixで遊ぶ</translation>
    </message>
    <message>
        <source>Play today&apos;s game</source>
        <extracomment>The home page&apos;s link to the numbered game of the day (Today&apos;s Game).</extracomment>
        <translation>今日のゲームで遊ぶ</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>The home page&apos;s link to the help page.</extracomment>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Today&apos;s game</source>
        <extracomment>A heading of the home page: the numbered game of the day (Today&apos;s Game).</extracomment>
        <translation>今日のゲーム</translation>
    </message>
    <message>
        <source>Every day has a numbered game of its own, the same balls for everybody who plays it:</source>
        <extracomment>Before the link to the numbered game of the day.</extracomment>
        <translation>毎日、その日だけの番号付きゲームがあり、遊ぶ人全員に同じ玉が出ます：</translation>
    </message>
    <message>
        <source>Game %1</source>
        <extracomment>The link to the numbered game of the day; %1 is its number (the date, as 20261218).</extracomment>
        <translation>ゲーム %1</translation>
    </message>
    <message>
        <source>Compare your points with your friends&apos;.</source>
        <extracomment>After the link to the numbered game of the day.</extracomment>
        <translation>友だちと得点を比べてみましょう。</translation>
    </message>
    <message>
        <source>Licence</source>
        <extracomment>A heading of the home page, above the licence&apos;s text (which stays in English).</extracomment>
        <translation>ライセンス</translation>
    </message>
    <message>
        <source>Pebrix is free software under the MIT licence:</source>
        <extracomment>Before the licence&apos;s text.</extracomment>
        <translation>PebrixはMITライセンスのフリーソフトウェアです：</translation>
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
        <translation>新しいゲーム(&amp;N)	Ctrl+N</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>カラー(&amp;C)</translation>
    </message>
    <message>
        <source>Primeval art</source>
        <translation>原始アート(&amp;P)</translation>
    </message>
    <message>
        <source>Stones</source>
        <translation>石(&amp;T)</translation>
    </message>
    <message>
        <source>Flowers</source>
        <translation>花(&amp;F)</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>雪(&amp;S)</translation>
    </message>
    <message>
        <source>Fresh flowers</source>
        <translation>摘みたての花(&amp;R)</translation>
    </message>
    <message>
        <source>Colorful</source>
        <translation>カラフル(&amp;O)</translation>
    </message>
    <message>
        <source>Standart</source>
        <translation>標準(&amp;T)</translation>
    </message>
    <message>
        <source>Grass</source>
        <translation>草原(&amp;G)</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>青(&amp;B)</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>オレンジ(&amp;O)</translation>
    </message>
    <message>
        <source>Light Blue</source>
        <translation>水色(&amp;L)</translation>
    </message>
    <message>
        <source>Dark Blue</source>
        <translation>紺色(&amp;D)</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>緑(&amp;G)</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>ピンク(&amp;P)</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>アニメーション(&amp;A)</translation>
    </message>
    <message>
        <source>Show Next</source>
        <translation>次の玉を表示(&amp;N)</translation>
    </message>
    <message>
        <source>Select Tiles</source>
        <translation>玉の種類(&amp;T)</translation>
    </message>
    <message>
        <source>Back Picture</source>
        <translation>背景(&amp;B)</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>サウンド(&amp;S)</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>パネルの色(&amp;C)</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ(&amp;Z)</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自動(&amp;A)</translation>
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
        <translation>Pebrix について(&amp;A)...</translation>
    </message>
    <message>
        <source>Home page</source>
        <translation>ホームページ(&amp;P)</translation>
    </message>
    <message>
        <source>Help	F1</source>
        <translation>ヘルプ(&amp;H)	F1</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>オプション(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>Animate Moves</source>
        <translation>移動をアニメーション表示(&amp;M)</translation>
    </message>
    <message>
        <source>Best Results...</source>
        <translation>最高記録一覧(&amp;B)...</translation>
    </message>
    <message>
        <source>Continue Last Game</source>
        <translation>起動時に前回のゲームを再開(&amp;L)</translation>
    </message>
    <message>
        <source>Show Reachable Cells</source>
        <translation>移動できるマスを表示(&amp;R)</translation>
    </message>
    <message>
        <source>Play Game Number...</source>
        <translation>番号を指定してプレイ(&amp;G)...</translation>
    </message>
    <message>
        <source>Today&apos;s Game</source>
        <translation>今日のゲーム(&amp;T)</translation>
    </message>
    <message>
        <source>Hint	H</source>
        <translation>ヒント(&amp;I)	H</translation>
    </message>
    <message>
        <source>&amp;Watch the Computer Play</source>
        <translation>コンピューターのプレイを見る(&amp;W)</translation>
    </message>
    <message>
        <source>Statistics...</source>
        <translation>統計(&amp;S)...</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Failed to launch help.</source>
        <translation>ヘルプを開けませんでした。</translation>
    </message>
    <message>
        <source>The history of your games was damaged. It was set aside, and a new one was started.</source>
        <translation>ゲームの履歴が壊れていました。脇に移し、新しい履歴を始めました。</translation>
    </message>
    <message numerus="yes">
        <source>Games that could not be stored in the history and are lost: %d</source>
        <translation>
            <numerusform>%d 件のゲームを履歴に保存できず、失われます</numerusform>
        </translation>
    </message>
    <message>
        <source>The address asks for a game number that does not exist (numbers run from 1 to 999999999). An ordinary game starts instead.</source>
        <translation>アドレスで指定されたゲーム番号は存在しません（番号は 1〜999999999 です）。代わりに通常のゲームを始めます。</translation>
    </message>
    <message>
        <source>This game cannot be replayed: its moves were not kept.</source>
        <translation>このゲームは再生できません。手順が保存されていません。</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Help</source>
        <extracomment>The caption and name of the window that shows the help page over the game.</extracomment>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Pebrix has ended.</source>
        <extracomment>Shown when the game was ended (File &gt; Exit) in a browser tab that cannot close.</extracomment>
        <translation>Pebrix を終了しました。</translation>
    </message>
    <message>
        <source>Play again</source>
        <extracomment>The button below &quot;Pebrix has ended.&quot;: loads the game again.</extracomment>
        <translation>もう一度遊ぶ</translation>
    </message>
    <message>
        <source>Copy</source>
        <extracomment>The button that copies the line a finished numbered game offers to pass on.</extracomment>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Your result to pass on</source>
        <extracomment>For screen readers: the name of the field holding that line.</extracomment>
        <translation>共有する結果</translation>
    </message>
    <message>
        <source>Menu</source>
        <extracomment>For screen readers: the name of the menu bar.</extracomment>
        <translation>メニュー</translation>
    </message>
    <message>
        <source>Pebrix board</source>
        <extracomment>For screen readers: the name of the picture of the game (board and panel).</extracomment>
        <translation>Pebrix の盤面</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>NEW</source>
        <extracomment>The new-game button at the top of the side panel: capitals, short (the button is 144 pixels wide at 20 pixels a letter height).</extracomment>
        <translation>新しいゲーム</translation>
    </message>
    <message>
        <source>UnDo</source>
        <extracomment>The button below the new-game button that takes the last move back: one short word.</extracomment>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Points:</source>
        <extracomment>The label above the field that shows the score, with its colon as the language writes it.</extracomment>
        <translation>得点：</translation>
    </message>
    <message>
        <source>Best:</source>
        <extracomment>The label above the field that shows the best result so far, with its colon.</extracomment>
        <translation>最高記録：</translation>
    </message>
    <message>
        <source>Get more
games!</source>
        <extracomment>The large button at the bottom of the side panel that opens the home page with more games: two short lines, separated by the line break.</extracomment>
        <translation>ほかの
ゲームへ！</translation>
    </message>
</context>
<context>
    <name>Question</name>
    <message numerus="yes">
        <source>Start a new game? This one (%1 points) will end.</source>
        <translation>
            <numerusform>新しいゲームを始めますか？ このゲーム（%1点）は終わります。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Replay</name>
    <message>
        <source>%1 – replay, step %2 of %3</source>
        <translation>%1 – 再生（%2 / %3）</translation>
    </message>
    <message>
        <source>First step</source>
        <extracomment>The replay&apos;s button (under the game on the page) that shows the first position.</extracomment>
        <translation>最初へ</translation>
    </message>
    <message>
        <source>Previous step</source>
        <extracomment>The replay&apos;s button that steps back one turn.</extracomment>
        <translation>前へ</translation>
    </message>
    <message>
        <source>Play</source>
        <extracomment>The replay&apos;s button that plays the replay on, a turn at a time.</extracomment>
        <translation>再生</translation>
    </message>
    <message>
        <source>Next step</source>
        <extracomment>The replay&apos;s button that steps on one turn.</extracomment>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Last step</source>
        <extracomment>The replay&apos;s button that shows the last position.</extracomment>
        <translation>最後へ</translation>
    </message>
    <message>
        <source>End replay</source>
        <extracomment>The replay&apos;s button that ends the replay and gives back the game in progress.</extracomment>
        <translation>再生を終了</translation>
    </message>
    <message>
        <source>Share the replay&apos;s link</source>
        <extracomment>The replay&apos;s button that passes on a link to the numbered game replayed (the system&apos;s share sheet, else the link copied and shown below the game).</extracomment>
        <translation>再生のリンクを共有</translation>
    </message>
    <message>
        <source>The replay&apos;s link to pass on</source>
        <extracomment>For screen readers: the name of the field below the game that holds that link.</extracomment>
        <translation>共有する再生のリンク</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>Games played: %1</source>
        <translation>プレイしたゲーム: %1</translation>
    </message>
    <message>
        <source>Games ended: %1</source>
        <translation>終了したゲーム: %1</translation>
    </message>
    <message>
        <source>Mean score: %1</source>
        <translation>平均得点: %1</translation>
    </message>
    <message>
        <source>Median score: %1</source>
        <translation>得点の中央値: %1</translation>
    </message>
    <message>
        <source>Best score: %1</source>
        <translation>最高得点: %1</translation>
    </message>
    <message>
        <source>Mean moves: %1</source>
        <translation>平均手数: %1</translation>
    </message>
    <message>
        <source>Today&apos;s Game %1: score %2</source>
        <translation>今日のゲーム %1: 得点 %2</translation>
    </message>
    <message>
        <source>Today&apos;s Game %1: not played yet</source>
        <translation>今日のゲーム %1: まだプレイしていません</translation>
    </message>
    <message>
        <source>Current daily streak: %1</source>
        <translation>現在の連続日数: %1</translation>
    </message>
    <message>
        <source>Longest daily streak: %1</source>
        <translation>最長の連続日数: %1</translation>
    </message>
    <message>
        <source>Scores (* the last game): %1</source>
        <translation>得点分布 (* 最後のゲーム): %1</translation>
    </message>
    <message>
        <source>Last scores: %1</source>
        <translation>最近の得点: %1</translation>
    </message>
</context>
<context>
    <name>Tabs</name>
    <message>
        <source>Pebrix is open in another tab.</source>
        <extracomment>Shown in a second browser tab of the game while the first one plays it, above the button that takes the game over.</extracomment>
        <translation>Pebrix は別のタブで開いています。</translation>
    </message>
    <message>
        <source>Pebrix is now played in another tab.</source>
        <extracomment>Shown in a browser tab whose game another tab has taken over, above the button that takes it back.</extracomment>
        <translation>Pebrix は別のタブでプレイ中です。</translation>
    </message>
    <message>
        <source>Play here</source>
        <extracomment>The button that takes the game over from the other browser tab and plays it in this one.</extracomment>
        <translation>ここでプレイ</translation>
    </message>
</context>
</TS>
