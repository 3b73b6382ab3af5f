<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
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
        <translation>パズル;玉;ライン;色;盤;</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>You have %d points</source>
        <translation>%d 点を獲得しました</translation>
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
        <translation>ベスト記録を更新しました！名前を入力してください。</translation>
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
        <translation>ベスト記録</translation>
    </message>
    <message>
        <source>Best Results</source>
        <translation>ベスト記録一覧</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Clear Best Results</source>
        <translation>ベスト記録の消去</translation>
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
        <translation>ベスト記録の表からすべての記録を削除しますか？</translation>
    </message>
    <message>
        <source>Game %d</source>
        <translation>ゲーム %d</translation>
    </message>
    <message>
        <source>Pebrix, game %1: %2 points</source>
        <translation>Pebrix、ゲーム %1: %2 点</translation>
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
        <translation>ゲーム番号 (1〜999999999):</translation>
    </message>
    <message>
        <source>Play Game Number</source>
        <translation>番号を指定してプレイ</translation>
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
        <translation>カラー</translation>
    </message>
    <message>
        <source>Primeval art</source>
        <translation>原始アート</translation>
    </message>
    <message>
        <source>Stones</source>
        <translation>石</translation>
    </message>
    <message>
        <source>Flowers</source>
        <translation>花</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>雪</translation>
    </message>
    <message>
        <source>Fresh flowers</source>
        <translation>摘みたての花</translation>
    </message>
    <message>
        <source>Colorful</source>
        <translation>カラフル</translation>
    </message>
    <message>
        <source>Standart</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>Grass</source>
        <translation>草原</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>青</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>オレンジ</translation>
    </message>
    <message>
        <source>Light Blue</source>
        <translation>水色</translation>
    </message>
    <message>
        <source>Dark Blue</source>
        <translation>紺色</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>緑</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>ピンク</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>アニメーション</translation>
    </message>
    <message>
        <source>Show Next</source>
        <translation>次の玉を表示</translation>
    </message>
    <message>
        <source>Select Tiles</source>
        <translation>玉を選ぶ</translation>
    </message>
    <message>
        <source>Back Picture</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>サウンド</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>色を選ぶ</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自動</translation>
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
        <translation>Pebrix について(&amp;A)...</translation>
    </message>
    <message>
        <source>Home page</source>
        <translation>ホームページ</translation>
    </message>
    <message>
        <source>Help	F1</source>
        <translation>ヘルプ	F1</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>Animate Moves</source>
        <translation>移動をアニメーション</translation>
    </message>
    <message>
        <source>Best Results...</source>
        <translation>ベスト記録一覧...</translation>
    </message>
    <message>
        <source>Continue Last Game</source>
        <translation>前回のゲームを続ける</translation>
    </message>
    <message>
        <source>Show Reachable Cells</source>
        <translation>移動できるマスを表示</translation>
    </message>
    <message>
        <source>Play Game Number...</source>
        <translation>番号を指定してプレイ...</translation>
    </message>
    <message>
        <source>Today&apos;s Game</source>
        <translation>今日のゲーム</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Failed to launch help.</source>
        <translation>ヘルプを開けませんでした。</translation>
    </message>
    <message>
        <source>The address asks for a game number that does not exist (numbers run from 1 to 999999999). An ordinary game starts instead.</source>
        <translation>アドレスで指定されたゲーム番号は存在しません (番号は 1〜999999999 です)。代わりに通常のゲームを始めます。</translation>
    </message>
</context>
</TS>
