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
        <translation>%1行%2列: %3</translation>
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
        <translation>%1、%2が来ます</translation>
    </message>
    <message>
        <source>%1, reachable</source>
        <translation>%1、移動可能</translation>
    </message>
    <message>
        <source>Moved %1 to row %2, column %3.</source>
        <translation>%1を%2行%3列に移動しました。</translation>
    </message>
    <message>
        <source>Line of %1 removed: %2.</source>
        <translation>%1個のラインを消しました: %2。</translation>
    </message>
    <message>
        <source>%1 points, score %2.</source>
        <translation>%1点、スコア%2。</translation>
    </message>
    <message>
        <source>New balls: %1.</source>
        <translation>新しいボール: %1。</translation>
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
    <message>
        <source>Game over, %1 points.</source>
        <translation>ゲームオーバー、%1点。</translation>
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
        <source>Rank	Name	Points	Date</source>
        <translation>順位	名前	得点	日付</translation>
    </message>
    <message>
        <source>Remove every result from the table of best results?</source>
        <translation>ベスト記録の表からすべての記録を削除しますか？</translation>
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
</context>
<context>
    <name>Message</name>
    <message>
        <source>Failed to launch help.</source>
        <translation>ヘルプを開けませんでした。</translation>
    </message>
</context>
</TS>
