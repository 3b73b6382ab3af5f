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
        <translation>%1, %2 kommt</translation>
    </message>
    <message>
        <source>%1, reachable</source>
        <translation>%1, erreichbar</translation>
    </message>
    <message>
        <source>Moved %1 to row %2, column %3.</source>
        <translation>%1 nach Zeile %2, Spalte %3 gezogen.</translation>
    </message>
    <message>
        <source>Line of %1 removed: %2.</source>
        <translation>Reihe aus %1 entfernt: %2.</translation>
    </message>
    <message>
        <source>%1 points, score %2.</source>
        <translation>%1 Punkte, Punktestand %2.</translation>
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
        <translation>Rückgängig gemacht.</translation>
    </message>
    <message>
        <source>New game.</source>
        <translation>Neues Spiel.</translation>
    </message>
    <message>
        <source>Game over, %1 points.</source>
        <translation>Spielende, %1 Punkte.</translation>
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
        <translation>Bestwert</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Home page</source>
        <translation>Homepage</translation>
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
        <translation>Puzzle;Denkspiel;Kugeln;Reihen;Farben;Brett;</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>You have %d points</source>
        <translation>Sie haben %d Punkte</translation>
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
        <translation>Neues BESTES Ergebnis! Bitte geben Sie Ihren Namen ein.</translation>
    </message>
    <message>
        <source>About Pebrix</source>
        <translation>Über Pebrix</translation>
    </message>
    <message>
        <source>Game Over.</source>
        <translation>Spiel vorbei.</translation>
    </message>
    <message>
        <source>Best results.</source>
        <translation>Bestes Ergebnis.</translation>
    </message>
    <message>
        <source>Best Results</source>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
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
        <source>Rank	Name	Points	Date</source>
        <translation>Platz	Name	Punkte	Datum</translation>
    </message>
    <message>
        <source>Remove every result from the table of best results?</source>
        <translation>Alle Ergebnisse aus der Bestenliste entfernen?</translation>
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
        <translation>Farben</translation>
    </message>
    <message>
        <source>Primeval art</source>
        <translation>Urzeitkunst</translation>
    </message>
    <message>
        <source>Stones</source>
        <translation>Steine</translation>
    </message>
    <message>
        <source>Flowers</source>
        <translation>Blumen</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>Schnee</translation>
    </message>
    <message>
        <source>Fresh flowers</source>
        <translation>Frische Blumen</translation>
    </message>
    <message>
        <source>Colorful</source>
        <translation>Farbenfroh</translation>
    </message>
    <message>
        <source>Standart</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Grass</source>
        <translation>Gras</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Light Blue</source>
        <translation>Hellblau</translation>
    </message>
    <message>
        <source>Dark Blue</source>
        <translation>Dunkelblau</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Rosa</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Animation</translation>
    </message>
    <message>
        <source>Show Next</source>
        <translation>Nächste zeigen</translation>
    </message>
    <message>
        <source>Select Tiles</source>
        <translation>Kugeln wählen</translation>
    </message>
    <message>
        <source>Back Picture</source>
        <translation>Hintergrundbild</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>Farbe wählen</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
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
        <translation>Ü&amp;ber Pebrix...</translation>
    </message>
    <message>
        <source>Home page</source>
        <translation>Homepage</translation>
    </message>
    <message>
        <source>Help	F1</source>
        <translation>Hilfe	F1</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Animate Moves</source>
        <translation>Züge animieren</translation>
    </message>
    <message>
        <source>Best Results...</source>
        <translation>Bestenliste...</translation>
    </message>
    <message>
        <source>Continue Last Game</source>
        <translation>Letztes Spiel fortsetzen</translation>
    </message>
    <message>
        <source>Show Reachable Cells</source>
        <translation>Erreichbare Felder zeigen</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Failed to launch help.</source>
        <translation>Die Hilfe konnte nicht geöffnet werden.</translation>
    </message>
</context>
</TS>
