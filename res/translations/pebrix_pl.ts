<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>CHelpWindow</name>
    <message>
        <source>Pebrix Help</source>
        <translation>Pomoc programu Pebrix</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>Puzzle game</source>
        <translation>Gra logiczna</translation>
    </message>
    <message>
        <source>Move coloured balls into lines of four or more</source>
        <translation>Układaj kolorowe kule w linie po cztery lub więcej</translation>
    </message>
    <message>
        <source>puzzle;balls;lines;colors;board;</source>
        <translation>łamigłówka;kule;linie;kolory;plansza;</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>You have %d points</source>
        <translation>Zdobyte punkty: %d</translation>
    </message>
    <message>
        <source>Pebrix Version 1.67</source>
        <translation>Pebrix wersja 1.67</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Visit home page</source>
        <translation>Odwiedź stronę domową</translation>
    </message>
    <message>
        <source>It is new BEST result, enter your name, please.</source>
        <translation>Nowy NAJLEPSZY wynik! Wpisz swoje imię.</translation>
    </message>
    <message>
        <source>About Pebrix</source>
        <translation>O programie Pebrix</translation>
    </message>
    <message>
        <source>Game Over.</source>
        <translation>Koniec gry.</translation>
    </message>
    <message>
        <source>Best results.</source>
        <translation>Najlepszy wynik.</translation>
    </message>
    <message>
        <source>Best Results</source>
        <translation>Najlepsze wyniki</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Clear Best Results</source>
        <translation>Wyczyść najlepsze wyniki</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Clear…</source>
        <translation>Wyczyść…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Remove every result from the table of best results?</source>
        <translation>Usunąć wszystkie wyniki z tabeli najlepszych wyników?</translation>
    </message>
    <message>
        <source>Game %d</source>
        <translation>Gra %d</translation>
    </message>
    <message>
        <source>Pebrix, game %1: %2 points</source>
        <translation>Pebrix, gra %1: %2 punktów</translation>
    </message>
    <message>
        <source>Please enter a whole number from 1 to 999999999.</source>
        <translation>Wpisz liczbę całkowitą od 1 do 999999999.</translation>
    </message>
    <message>
        <source>Rank	Name	Points	Date	Game</source>
        <translation>Miejsce	Imię	Punkty	Data	Gra</translation>
    </message>
    <message>
        <source>Game number (1 to 999999999):</source>
        <translation>Numer gry (od 1 do 999999999):</translation>
    </message>
    <message>
        <source>Play Game Number</source>
        <translation>Zagraj grę o numerze</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;New	Ctrl+N</source>
        <translation>&amp;Nowa gra	Ctrl+N</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Kolory</translation>
    </message>
    <message>
        <source>Primeval art</source>
        <translation>Sztuka pierwotna</translation>
    </message>
    <message>
        <source>Stones</source>
        <translation>Kamienie</translation>
    </message>
    <message>
        <source>Flowers</source>
        <translation>Kwiaty</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>Śnieg</translation>
    </message>
    <message>
        <source>Fresh flowers</source>
        <translation>Świeże kwiaty</translation>
    </message>
    <message>
        <source>Colorful</source>
        <translation>Różnobarwne</translation>
    </message>
    <message>
        <source>Standart</source>
        <translation>Standardowe</translation>
    </message>
    <message>
        <source>Grass</source>
        <translation>Trawa</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Niebieskie</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Pomarańczowy</translation>
    </message>
    <message>
        <source>Light Blue</source>
        <translation>Jasnoniebieski</translation>
    </message>
    <message>
        <source>Dark Blue</source>
        <translation>Ciemnoniebieski</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Zielony</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Różowy</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Animacja</translation>
    </message>
    <message>
        <source>Show Next</source>
        <translation>Pokaż następne</translation>
    </message>
    <message>
        <source>Select Tiles</source>
        <translation>Wybierz kule</translation>
    </message>
    <message>
        <source>Back Picture</source>
        <translation>Obraz tła</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Dźwięk</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>Wybierz kolor</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Rozmiar</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatyczny</translation>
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
        <translation>&amp;O programie Pebrix...</translation>
    </message>
    <message>
        <source>Home page</source>
        <translation>Strona domowa</translation>
    </message>
    <message>
        <source>Help	F1</source>
        <translation>Pomoc	F1</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Po&amp;moc</translation>
    </message>
    <message>
        <source>Animate Moves</source>
        <translation>Animuj ruchy</translation>
    </message>
    <message>
        <source>Best Results...</source>
        <translation>Najlepsze wyniki...</translation>
    </message>
    <message>
        <source>Continue Last Game</source>
        <translation>Kontynuuj ostatnią grę</translation>
    </message>
    <message>
        <source>Show Reachable Cells</source>
        <translation>Pokaż osiągalne pola</translation>
    </message>
    <message>
        <source>Play Game Number...</source>
        <translation>Zagraj grę o numerze...</translation>
    </message>
    <message>
        <source>Today&apos;s Game</source>
        <translation>Gra dnia</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Failed to launch help.</source>
        <translation>Nie udało się otworzyć pomocy.</translation>
    </message>
    <message>
        <source>The address asks for a game number that does not exist (numbers run from 1 to 999999999). An ordinary game starts instead.</source>
        <translation>Adres wskazuje numer gry, który nie istnieje (numery są od 1 do 999999999). Zamiast tego zaczyna się zwykła gra.</translation>
    </message>
</context>
</TS>
