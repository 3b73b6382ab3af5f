<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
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
        <source>Remove every result from the table of best results?</source>
        <translation>Alle Ergebnisse aus der Bestenliste entfernen?</translation>
    </message>
    <message>
        <source>Game %d</source>
        <translation>Spiel %d</translation>
    </message>
    <message>
        <source>Pebrix, game %1: %2 points</source>
        <translation>Pebrix, Spiel %1: %2 Punkte</translation>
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
    <message>
        <source>Play Game Number...</source>
        <translation>Spielnummer wählen...</translation>
    </message>
    <message>
        <source>Today&apos;s Game</source>
        <translation>Spiel des Tages</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Failed to launch help.</source>
        <translation>Die Hilfe konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>The address asks for a game number that does not exist (numbers run from 1 to 999999999). An ordinary game starts instead.</source>
        <translation>Die Adresse nennt eine Spielnummer, die es nicht gibt (die Nummern reichen von 1 bis 999999999). Stattdessen beginnt ein gewöhnliches Spiel.</translation>
    </message>
</context>
</TS>
