<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Accessible</name>
    <message>
        <source>red circle</source>
        <translation>roter Kreis</translation>
    </message>
    <message>
        <source>blue moon</source>
        <translation>blauer Mond</translation>
    </message>
    <message>
        <source>purple triangle</source>
        <translation>lila Dreieck</translation>
    </message>
    <message>
        <source>teal diamond</source>
        <translation>blaugrüne Raute</translation>
    </message>
    <message>
        <source>green cross</source>
        <translation>grünes Kreuz</translation>
    </message>
    <message>
        <source>orange star</source>
        <translation>oranger Stern</translation>
    </message>
    <message>
        <source>red sun</source>
        <translation>rote Sonne</translation>
    </message>
    <message>
        <source>blue fish</source>
        <translation>blauer Fisch</translation>
    </message>
    <message>
        <source>purple spiral</source>
        <translation>lila Spirale</translation>
    </message>
    <message>
        <source>teal hunter</source>
        <translation>blaugrüner Jäger</translation>
    </message>
    <message>
        <source>green deer</source>
        <translation>grüner Hirsch</translation>
    </message>
    <message>
        <source>orange hand</source>
        <translation>orange Hand</translation>
    </message>
    <message>
        <source>red jasper</source>
        <translation>roter Jaspis</translation>
    </message>
    <message>
        <source>blue lapis</source>
        <translation>blauer Lapislazuli</translation>
    </message>
    <message>
        <source>purple amethyst</source>
        <translation>lila Amethyst</translation>
    </message>
    <message>
        <source>teal turquoise</source>
        <translation>blaugrüner Türkis</translation>
    </message>
    <message>
        <source>green malachite</source>
        <translation>grüner Malachit</translation>
    </message>
    <message>
        <source>orange tiger&apos;s eye</source>
        <translation>oranges Tigerauge</translation>
    </message>
    <message>
        <source>red blossom</source>
        <translation>rote Blüte</translation>
    </message>
    <message>
        <source>blue star flower</source>
        <translation>blaue Sternblume</translation>
    </message>
    <message>
        <source>purple tulip</source>
        <translation>lila Tulpe</translation>
    </message>
    <message>
        <source>teal daisy</source>
        <translation>blaugrünes Gänseblümchen</translation>
    </message>
    <message>
        <source>green trefoil</source>
        <translation>grünes Kleeblatt</translation>
    </message>
    <message>
        <source>orange rosette</source>
        <translation>orange Rosette</translation>
    </message>
    <message>
        <source>red snowflake</source>
        <translation>rote Schneeflocke</translation>
    </message>
    <message>
        <source>blue ice plate</source>
        <translation>blaues Eisplättchen</translation>
    </message>
    <message>
        <source>purple beaded flake</source>
        <translation>lila Perlenflocke</translation>
    </message>
    <message>
        <source>teal ice star</source>
        <translation>blaugrüner Eisstern</translation>
    </message>
    <message>
        <source>green ringed flake</source>
        <translation>grüne Flocke im Ring</translation>
    </message>
    <message>
        <source>orange ice triangle</source>
        <translation>oranges Eisdreieck</translation>
    </message>
    <message>
        <source>red rose</source>
        <translation>rote Rose</translation>
    </message>
    <message>
        <source>blue flax</source>
        <translation>blauer Lein</translation>
    </message>
    <message>
        <source>purple pansy</source>
        <translation>lila Stiefmütterchen</translation>
    </message>
    <message>
        <source>yellow sunflower</source>
        <translation>gelbe Sonnenblume</translation>
    </message>
    <message>
        <source>white daisy</source>
        <translation>weiße Margerite</translation>
    </message>
    <message>
        <source>orange gerbera</source>
        <translation>orange Gerbera</translation>
    </message>
    <message>
        <source>red heart</source>
        <translation>rotes Herz</translation>
    </message>
    <message>
        <source>blue shield</source>
        <translation>blauer Schild</translation>
    </message>
    <message>
        <source>purple button</source>
        <translation>lila Knopf</translation>
    </message>
    <message>
        <source>teal drop</source>
        <translation>blaugrüner Tropfen</translation>
    </message>
    <message>
        <source>green badge</source>
        <translation>grünes Abzeichen</translation>
    </message>
    <message>
        <source>orange flower</source>
        <translation>orange Blume</translation>
    </message>
    <message>
        <source>Row %1, column %2: %3</source>
        <translation>Zeile %1, Spalte %2: %3</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>%1, selected</source>
        <translation>%1, ausgewählt</translation>
    </message>
    <message>
        <source>%1, %2 coming</source>
        <translation>%1, nächste Kugel: %2</translation>
    </message>
    <message>
        <source>%1, reachable</source>
        <translation>%1, erreichbar</translation>
    </message>
    <message>
        <source>Moved %1 to row %2, column %3.</source>
        <translation>%1 nach Zeile %2, Spalte %3 gezogen.</translation>
    </message>
    <message numerus="yes">
        <source>Line of %1 removed: %2.</source>
        <translation>
            <numerusform>Reihe aus %1 Kugel entfernt: %2.</numerusform>
            <numerusform>Reihe aus %1 Kugeln entfernt: %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 points, score %2.</source>
        <translation>
            <numerusform>%1 Punkt, Punktestand %2.</numerusform>
            <numerusform>%1 Punkte, Punktestand %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>New balls: %1.</source>
        <translation>Neue Kugeln: %1.</translation>
    </message>
    <message>
        <source>%1 at row %2, column %3</source>
        <translation>%1 in Zeile %2, Spalte %3</translation>
    </message>
    <message>
        <source>; </source>
        <translation>; </translation>
    </message>
    <message>
        <source>No path.</source>
        <translation>Kein Weg.</translation>
    </message>
    <message>
        <source>Undone.</source>
        <translation>Zug zurückgenommen.</translation>
    </message>
    <message>
        <source>New game.</source>
        <translation>Neues Spiel.</translation>
    </message>
    <message numerus="yes">
        <source>Game over, %1 points.</source>
        <translation>
            <numerusform>Spielende, %1 Punkt.</numerusform>
            <numerusform>Spielende, %1 Punkte.</numerusform>
        </translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Spielfeld</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Rekord</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Home page</source>
        <translation>Homepage</translation>
    </message>
    <message>
        <source>Hint: move %1 from row %2, column %3 to row %4, column %5.</source>
        <translation>Tipp: %1 von Zeile %2, Spalte %3 nach Zeile %4, Spalte %5 ziehen.</translation>
    </message>
    <message>
        <source>Selection dropped.</source>
        <translation>Auswahl aufgehoben.</translation>
    </message>
    <message>
        <source>No ball selected: choose a ball first.</source>
        <translation>Keine Kugel ausgewählt: Wählen Sie zuerst eine Kugel.</translation>
    </message>
    <message>
        <source>Points %1, best %2.</source>
        <translation>Punkte %1, Rekord %2.</translation>
    </message>
    <message numerus="yes">
        <source>%d points</source>
        <translation>
            <numerusform>%d Punkt</numerusform>
            <numerusform>%d Punkte</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CHelpWindow</name>
    <message>
        <source>Pebrix Help</source>
        <translation>Pebrix-Hilfe</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>Puzzle game</source>
        <translation>Denkspiel</translation>
    </message>
    <message>
        <source>Move coloured balls into lines of four or more</source>
        <translation>Farbige Kugeln zu Reihen von vier oder mehr zusammenschieben</translation>
    </message>
    <message>
        <source>puzzle;balls;lines;colors;board;</source>
        <translation>Puzzle;Denkspiel;Kugeln;Reihen;Farben;Spielfeld;</translation>
    </message>
    <message>
        <source>Pebrix is a puzzle of coloured balls on an 8 × 8 board. Select a ball with a click, then click an empty cell it can reach through empty cells: it moves there. Four or more balls of one colour in a row, column or diagonal vanish and score points.</source>
        <translation>Pebrix ist ein Denkspiel mit farbigen Kugeln auf einem Spielfeld von 8 × 8 Feldern. Wählen Sie eine Kugel mit einem Klick und klicken Sie dann auf ein leeres Feld, das sie über leere Felder erreichen kann: Die Kugel rollt dorthin. Vier oder mehr Kugeln einer Farbe in einer Zeile, Spalte oder Diagonale verschwinden und bringen Punkte.</translation>
    </message>
    <message>
        <source>After every move three announced balls drop onto the board, and the game ends when the board is nearly full. Every move can be taken back. Seven ball sets, four backgrounds and five panel colours are there to choose from.</source>
        <translation>Nach jedem Zug fallen die drei nächsten Kugeln auf das Spielfeld, und das Spiel endet, wenn das Spielfeld fast voll ist. Jeder Zug lässt sich zurücknehmen. Sieben Kugelsätze, vier Hintergründe und fünf Farben der Leiste stehen zur Wahl.</translation>
    </message>
    <message>
        <source>A game in progress with the Snow balls on the blue background</source>
        <translation>Ein laufendes Spiel mit den Kugeln „Schnee“ auf dem blauen Hintergrund</translation>
    </message>
    <message>
        <source>The Stones ball set on grass</source>
        <translation>Der Kugelsatz „Steine“ auf Gras</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message numerus="yes">
        <source>You have %d points</source>
        <translation>
            <numerusform>Sie haben %d Punkt</numerusform>
            <numerusform>Sie haben %d Punkte</numerusform>
        </translation>
    </message>
    <message>
        <source>Pebrix Version 1.67</source>
        <translation>Pebrix Version 1.67</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Visit home page</source>
        <translation>Homepage besuchen</translation>
    </message>
    <message>
        <source>It is new BEST result, enter your name, please.</source>
        <translation>Neuer Rekord! Bitte geben Sie Ihren Namen ein.</translation>
    </message>
    <message>
        <source>About Pebrix</source>
        <translation>Über Pebrix</translation>
    </message>
    <message>
        <source>Game Over.</source>
        <translation>Spiel beendet</translation>
    </message>
    <message>
        <source>Best results.</source>
        <translation>Rekord</translation>
    </message>
    <message>
        <source>Best Results</source>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message numerus="yes">
        <source>Results waiting to be stored: %d</source>
        <translation>
            <numerusform>%d Ergebnis ist noch nicht gespeichert</numerusform>
            <numerusform>%d Ergebnisse sind noch nicht gespeichert</numerusform>
        </translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Der Datenträger ist voll.</translation>
    </message>
    <message>
        <source>The history cannot be written here.</source>
        <translation>Der Spielverlauf kann hier nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Another running Pebrix is writing the history.</source>
        <translation>Ein anderes laufendes Pebrix schreibt gerade den Spielverlauf.</translation>
    </message>
    <message>
        <source>The history cannot be opened.</source>
        <translation>Der Spielverlauf kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Clear Best Results</source>
        <translation>Bestenliste leeren</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Clear…</source>
        <translation>Leeren…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Remove every result from the table of best results?</source>
        <translation>Alle Ergebnisse aus der Bestenliste entfernen?</translation>
    </message>
    <message>
        <source>Game %d</source>
        <translation>Spiel %d</translation>
    </message>
    <message numerus="yes">
        <source>Pebrix, game %1: %2 points</source>
        <translation>
            <numerusform>Pebrix, Spiel %1: %2 Punkt</numerusform>
            <numerusform>Pebrix, Spiel %1: %2 Punkte</numerusform>
        </translation>
    </message>
    <message>
        <source>Please enter a whole number from 1 to 999999999.</source>
        <translation>Bitte eine ganze Zahl von 1 bis 999999999 eingeben.</translation>
    </message>
    <message>
        <source>Rank	Name	Points	Date	Game</source>
        <translation>Platz	Name	Punkte	Datum	Spiel</translation>
    </message>
    <message>
        <source>Game number (1 to 999999999):</source>
        <translation>Spielnummer (1 bis 999999999):</translation>
    </message>
    <message>
        <source>Play Game Number</source>
        <translation>Spielnummer wählen</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>Punktzahlen</translation>
    </message>
    <message>
        <source>Date	Points	Moves	Game</source>
        <translation>Datum	Punkte	Züge	Spiel</translation>
    </message>
    <message>
        <source>Clear History…</source>
        <translation>Verlauf leeren…</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Verlauf leeren</translation>
    </message>
    <message>
        <source>Remove every game from the history? This cannot be undone.</source>
        <translation>Alle Spiele aus dem Verlauf entfernen? Das lässt sich nicht rückgängig machen.</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Wiedergabe</translation>
    </message>
</context>
<context>
    <name>Home</name>
    <message>
        <source>Pebrix – home page</source>
        <extracomment>The title of the site&apos;s home page (the browser&apos;s tab shows it).</extracomment>
        <translation>Pebrix – Homepage</translation>
    </message>
    <message>
        <source>Pebrix is a puzzle of coloured balls on an 8 × 8 board. Move a ball to any empty cell it can reach; line up four or more balls of one colour in a row, a column or a diagonal and they vanish and score. After every move that scores nothing, new balls arrive. The game ends when the board is full.</source>
        <extracomment>The home page&apos;s first paragraph: what the game is.</extracomment>
        <translation>Pebrix ist ein Denkspiel mit bunten Kugeln auf einem Spielfeld von 8 × 8 Feldern. Ziehen Sie eine Kugel auf ein freies Feld, das sie erreichen kann; stellen Sie vier oder mehr Kugeln einer Farbe in einer Zeile, einer Spalte oder einer Diagonale zu einer Reihe auf, dann verschwinden sie und bringen Punkte. Nach jedem Zug, der keine Punkte bringt, kommen neue Kugeln hinzu. Das Spiel endet, wenn das Spielfeld voll ist.</translation>
    </message>
    <message>
        <source>It plays in the browser, on phones and offline, and installs as an app from the browser&apos;s menu. There is a desktop version for Linux too.</source>
        <extracomment>The home page&apos;s second paragraph.</extracomment>
        <translation>Es läuft im Browser, auf Smartphones und offline und lässt sich über das Menü des Browsers als App installieren. Eine Desktop-Version für Linux gibt es auch.</translation>
    </message>
    <message>
        <source>Play Pebrix</source>
        <extracomment>The home page&apos;s link to the game.</extracomment>
        <translation>Pebrix spielen</translation>
    </message>
    <message>
        <source>Play today&apos;s game</source>
        <extracomment>The home page&apos;s link to the numbered game of the day (Today&apos;s Game).</extracomment>
        <translation>Spiel des Tages spielen</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>The home page&apos;s link to the help page.</extracomment>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Today&apos;s game</source>
        <extracomment>A heading of the home page: the numbered game of the day (Today&apos;s Game).</extracomment>
        <translation>Spiel des Tages</translation>
    </message>
    <message>
        <source>Every day has a numbered game of its own, the same balls for everybody who plays it:</source>
        <extracomment>Before the link to the numbered game of the day.</extracomment>
        <translation>Jeder Tag hat sein eigenes nummeriertes Spiel, mit denselben Kugeln für alle, die es spielen:</translation>
    </message>
    <message>
        <source>Game %1</source>
        <extracomment>The link to the numbered game of the day; %1 is its number (the date, as 20261218).</extracomment>
        <translation>Spiel %1</translation>
    </message>
    <message>
        <source>Compare your points with your friends&apos;.</source>
        <extracomment>After the link to the numbered game of the day.</extracomment>
        <translation>Vergleichen Sie Ihre Punkte mit denen Ihrer Freunde.</translation>
    </message>
    <message>
        <source>Licence</source>
        <extracomment>A heading of the home page, above the licence&apos;s text (which stays in English).</extracomment>
        <translation>Lizenz</translation>
    </message>
    <message>
        <source>Pebrix is free software under the MIT licence:</source>
        <extracomment>Before the licence&apos;s text.</extracomment>
        <translation>Pebrix ist freie Software unter der MIT-Lizenz:</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>Ctrl</source>
        <extracomment>The Ctrl key in a shortcut such as Ctrl+N, as desktops of the language name it (German &quot;Strg&quot;).</extracomment>
        <translation>Strg</translation>
    </message>
    <message>
        <source>Shift</source>
        <extracomment>The Shift key in a shortcut, as desktops of the language name it.</extracomment>
        <translation>Umschalt</translation>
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
        <translation>&amp;Neu	Ctrl+N</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>&amp;Farben</translation>
    </message>
    <message>
        <source>Primeval art</source>
        <translation>&amp;Urzeitkunst</translation>
    </message>
    <message>
        <source>Stones</source>
        <translation>S&amp;teine</translation>
    </message>
    <message>
        <source>Flowers</source>
        <translation>&amp;Blumen</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>&amp;Schnee</translation>
    </message>
    <message>
        <source>Fresh flowers</source>
        <translation>F&amp;rische Blumen</translation>
    </message>
    <message>
        <source>Colorful</source>
        <translation>F&amp;arbenfroh</translation>
    </message>
    <message>
        <source>Standart</source>
        <translation>S&amp;tandard</translation>
    </message>
    <message>
        <source>Grass</source>
        <translation>&amp;Gras</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>B&amp;lau</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>&amp;Orange</translation>
    </message>
    <message>
        <source>Light Blue</source>
        <translation>&amp;Hellblau</translation>
    </message>
    <message>
        <source>Dark Blue</source>
        <translation>&amp;Dunkelblau</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>&amp;Grün</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>&amp;Rosa</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>&amp;Animation</translation>
    </message>
    <message>
        <source>Show Next</source>
        <translation>&amp;Nächste Kugeln anzeigen</translation>
    </message>
    <message>
        <source>Select Tiles</source>
        <translation>&amp;Kugeln wählen</translation>
    </message>
    <message>
        <source>Back Picture</source>
        <translation>&amp;Hintergrundbild</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>&amp;Ton</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>&amp;Farbe wählen</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>&amp;Größe</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>&amp;Automatisch</translation>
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
        <translation>Ü&amp;ber Pebrix...</translation>
    </message>
    <message>
        <source>Home page</source>
        <translation>Home&amp;page</translation>
    </message>
    <message>
        <source>Help	F1</source>
        <translation>&amp;Hilfe	F1</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Animate Moves</source>
        <translation>&amp;Züge animieren</translation>
    </message>
    <message>
        <source>Best Results...</source>
        <translation>Be&amp;stenliste...</translation>
    </message>
    <message>
        <source>Continue Last Game</source>
        <translation>&amp;Letztes Spiel beim Start fortsetzen</translation>
    </message>
    <message>
        <source>Show Reachable Cells</source>
        <translation>&amp;Erreichbare Felder anzeigen</translation>
    </message>
    <message>
        <source>Play Game Number...</source>
        <translation>Spielnummer &amp;wählen...</translation>
    </message>
    <message>
        <source>Today&apos;s Game</source>
        <translation>Spiel des &amp;Tages</translation>
    </message>
    <message>
        <source>Hint	H</source>
        <translation>&amp;Tipp	H</translation>
    </message>
    <message>
        <source>&amp;Watch the Computer Play</source>
        <translation>Dem &amp;Computer zuschauen</translation>
    </message>
    <message>
        <source>Statistics...</source>
        <translation>Stat&amp;istik...</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Failed to launch help.</source>
        <translation>Die Hilfe konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>The history of your games was damaged. It was set aside, and a new one was started.</source>
        <translation>Der Verlauf Ihrer Spiele war beschädigt. Er wurde beiseitegelegt, und ein neuer wurde begonnen.</translation>
    </message>
    <message numerus="yes">
        <source>Games that could not be stored in the history and are lost: %d</source>
        <translation>
            <numerusform>%d Spiel konnte nicht im Spielverlauf gespeichert werden und geht verloren</numerusform>
            <numerusform>%d Spiele konnten nicht im Spielverlauf gespeichert werden und gehen verloren</numerusform>
        </translation>
    </message>
    <message>
        <source>The address asks for a game number that does not exist (numbers run from 1 to 999999999). An ordinary game starts instead.</source>
        <translation>Die Adresse nennt eine Spielnummer, die es nicht gibt (die Nummern reichen von 1 bis 999999999). Stattdessen beginnt ein gewöhnliches Spiel.</translation>
    </message>
    <message>
        <source>This game cannot be replayed: its moves were not kept.</source>
        <translation>Dieses Spiel lässt sich nicht wiedergeben: Seine Züge wurden nicht aufbewahrt.</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Help</source>
        <extracomment>The caption and name of the window that shows the help page over the game.</extracomment>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Pebrix has ended.</source>
        <extracomment>Shown when the game was ended (File &gt; Exit) in a browser tab that cannot close.</extracomment>
        <translation>Pebrix wurde beendet.</translation>
    </message>
    <message>
        <source>Play again</source>
        <extracomment>The button below &quot;Pebrix has ended.&quot;: loads the game again.</extracomment>
        <translation>Noch einmal spielen</translation>
    </message>
    <message>
        <source>Copy</source>
        <extracomment>The button that copies the line a finished numbered game offers to pass on.</extracomment>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Your result to pass on</source>
        <extracomment>For screen readers: the name of the field holding that line.</extracomment>
        <translation>Ihr Ergebnis zum Weitergeben</translation>
    </message>
    <message>
        <source>Menu</source>
        <extracomment>For screen readers: the name of the menu bar.</extracomment>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Pebrix board</source>
        <extracomment>For screen readers: the name of the picture of the game (board and panel).</extracomment>
        <translation>Pebrix-Spielfeld</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>NEW</source>
        <extracomment>The new-game button at the top of the side panel: capitals, short (the button is 144 pixels wide at 20 pixels a letter height).</extracomment>
        <translation>NEU</translation>
    </message>
    <message>
        <source>UnDo</source>
        <extracomment>The button below the new-game button that takes the last move back: one short word.</extracomment>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Points:</source>
        <extracomment>The label above the field that shows the score, with its colon as the language writes it.</extracomment>
        <translation>Punkte:</translation>
    </message>
    <message>
        <source>Best:</source>
        <extracomment>The label above the field that shows the best result so far, with its colon.</extracomment>
        <translation>Rekord:</translation>
    </message>
    <message>
        <source>Get more
games!</source>
        <extracomment>The large button at the bottom of the side panel that opens the home page with more games: two short lines, separated by the line break.</extracomment>
        <translation>Mehr
Spiele!</translation>
    </message>
</context>
<context>
    <name>Question</name>
    <message numerus="yes">
        <source>Start a new game? This one (%1 points) will end.</source>
        <translation>
            <numerusform>Neues Spiel beginnen? Dieses (%1 Punkt) endet dann.</numerusform>
            <numerusform>Neues Spiel beginnen? Dieses (%1 Punkte) endet dann.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Replay</name>
    <message>
        <source>%1 – replay, step %2 of %3</source>
        <translation>%1 – Wiedergabe, Schritt %2 von %3</translation>
    </message>
    <message>
        <source>First step</source>
        <extracomment>The replay&apos;s button (under the game on the page) that shows the first position.</extracomment>
        <translation>Erster Schritt</translation>
    </message>
    <message>
        <source>Previous step</source>
        <extracomment>The replay&apos;s button that steps back one turn.</extracomment>
        <translation>Vorheriger Schritt</translation>
    </message>
    <message>
        <source>Play</source>
        <extracomment>The replay&apos;s button that plays the replay on, a turn at a time.</extracomment>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Next step</source>
        <extracomment>The replay&apos;s button that steps on one turn.</extracomment>
        <translation>Nächster Schritt</translation>
    </message>
    <message>
        <source>Last step</source>
        <extracomment>The replay&apos;s button that shows the last position.</extracomment>
        <translation>Letzter Schritt</translation>
    </message>
    <message>
        <source>End replay</source>
        <extracomment>The replay&apos;s button that ends the replay and gives back the game in progress.</extracomment>
        <translation>Wiedergabe beenden</translation>
    </message>
    <message>
        <source>Share the replay&apos;s link</source>
        <extracomment>The replay&apos;s button that passes on a link to the numbered game replayed (the system&apos;s share sheet, else the link copied and shown below the game).</extracomment>
        <translation>Link zur Wiedergabe teilen</translation>
    </message>
    <message>
        <source>The replay&apos;s link to pass on</source>
        <extracomment>For screen readers: the name of the field below the game that holds that link.</extracomment>
        <translation>Link zur Wiedergabe zum Weitergeben</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>Games played: %1</source>
        <translation>Gespielte Spiele: %1</translation>
    </message>
    <message>
        <source>Games ended: %1</source>
        <translation>Beendete Spiele: %1</translation>
    </message>
    <message>
        <source>Mean score: %1</source>
        <translation>Mittlere Punktzahl: %1</translation>
    </message>
    <message>
        <source>Median score: %1</source>
        <translation>Median der Punktzahl: %1</translation>
    </message>
    <message>
        <source>Best score: %1</source>
        <translation>Höchste Punktzahl: %1</translation>
    </message>
    <message>
        <source>Mean moves: %1</source>
        <translation>Mittlere Zugzahl: %1</translation>
    </message>
    <message>
        <source>Today&apos;s Game %1: score %2</source>
        <translation>Spiel des Tages %1: Punktzahl %2</translation>
    </message>
    <message>
        <source>Today&apos;s Game %1: not played yet</source>
        <translation>Spiel des Tages %1: noch nicht gespielt</translation>
    </message>
    <message>
        <source>Current daily streak: %1</source>
        <translation>Aktuelle Serie (Tage): %1</translation>
    </message>
    <message>
        <source>Longest daily streak: %1</source>
        <translation>Längste Serie (Tage): %1</translation>
    </message>
    <message>
        <source>Scores (* the last game): %1</source>
        <translation>Punktzahlen (* das letzte Spiel): %1</translation>
    </message>
    <message>
        <source>Last scores: %1</source>
        <translation>Letzte Punktzahlen: %1</translation>
    </message>
</context>
<context>
    <name>Tabs</name>
    <message>
        <source>Pebrix is open in another tab.</source>
        <extracomment>Shown in a second browser tab of the game while the first one plays it, above the button that takes the game over.</extracomment>
        <translation>Pebrix ist in einem anderen Tab geöffnet.</translation>
    </message>
    <message>
        <source>Pebrix is now played in another tab.</source>
        <extracomment>Shown in a browser tab whose game another tab has taken over, above the button that takes it back.</extracomment>
        <translation>Pebrix wird jetzt in einem anderen Tab gespielt.</translation>
    </message>
    <message>
        <source>Play here</source>
        <extracomment>The button that takes the game over from the other browser tab and plays it in this one.</extracomment>
        <translation>Hier spielen</translation>
    </message>
</context>
</TS>
