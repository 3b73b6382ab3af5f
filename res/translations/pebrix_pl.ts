<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>Accessible</name>
    <message>
        <source>red circle</source>
        <translation>czerwone koło</translation>
    </message>
    <message>
        <source>blue moon</source>
        <translation>niebieski księżyc</translation>
    </message>
    <message>
        <source>purple triangle</source>
        <translation>fioletowy trójkąt</translation>
    </message>
    <message>
        <source>teal diamond</source>
        <translation>morski romb</translation>
    </message>
    <message>
        <source>green cross</source>
        <translation>zielony krzyż</translation>
    </message>
    <message>
        <source>orange star</source>
        <translation>pomarańczowa gwiazda</translation>
    </message>
    <message>
        <source>red sun</source>
        <translation>czerwone słońce</translation>
    </message>
    <message>
        <source>blue fish</source>
        <translation>niebieska ryba</translation>
    </message>
    <message>
        <source>purple spiral</source>
        <translation>fioletowa spirala</translation>
    </message>
    <message>
        <source>teal hunter</source>
        <translation>morski myśliwy</translation>
    </message>
    <message>
        <source>green deer</source>
        <translation>zielony jeleń</translation>
    </message>
    <message>
        <source>orange hand</source>
        <translation>pomarańczowa dłoń</translation>
    </message>
    <message>
        <source>red jasper</source>
        <translation>czerwony jaspis</translation>
    </message>
    <message>
        <source>blue lapis</source>
        <translation>niebieski lazuryt</translation>
    </message>
    <message>
        <source>purple amethyst</source>
        <translation>fioletowy ametyst</translation>
    </message>
    <message>
        <source>teal turquoise</source>
        <translation>morski turkus</translation>
    </message>
    <message>
        <source>green malachite</source>
        <translation>zielony malachit</translation>
    </message>
    <message>
        <source>orange tiger&apos;s eye</source>
        <translation>pomarańczowe tygrysie oko</translation>
    </message>
    <message>
        <source>red blossom</source>
        <translation>czerwony kwiat</translation>
    </message>
    <message>
        <source>blue star flower</source>
        <translation>niebieski kwiat gwiazdka</translation>
    </message>
    <message>
        <source>purple tulip</source>
        <translation>fioletowy tulipan</translation>
    </message>
    <message>
        <source>teal daisy</source>
        <translation>morska stokrotka</translation>
    </message>
    <message>
        <source>green trefoil</source>
        <translation>zielona koniczyna</translation>
    </message>
    <message>
        <source>orange rosette</source>
        <translation>pomarańczowa rozeta</translation>
    </message>
    <message>
        <source>red snowflake</source>
        <translation>czerwony płatek śniegu</translation>
    </message>
    <message>
        <source>blue ice plate</source>
        <translation>niebieska płytka lodu</translation>
    </message>
    <message>
        <source>purple beaded flake</source>
        <translation>fioletowy perełkowy płatek</translation>
    </message>
    <message>
        <source>teal ice star</source>
        <translation>morska gwiazdka lodu</translation>
    </message>
    <message>
        <source>green ringed flake</source>
        <translation>zielony płatek w pierścieniu</translation>
    </message>
    <message>
        <source>orange ice triangle</source>
        <translation>pomarańczowy trójkąt lodu</translation>
    </message>
    <message>
        <source>red rose</source>
        <translation>czerwona róża</translation>
    </message>
    <message>
        <source>blue flax</source>
        <translation>niebieski len</translation>
    </message>
    <message>
        <source>purple pansy</source>
        <translation>fioletowy bratek</translation>
    </message>
    <message>
        <source>yellow sunflower</source>
        <translation>żółty słonecznik</translation>
    </message>
    <message>
        <source>white daisy</source>
        <translation>biała stokrotka</translation>
    </message>
    <message>
        <source>orange gerbera</source>
        <translation>pomarańczowa gerbera</translation>
    </message>
    <message>
        <source>red heart</source>
        <translation>czerwone serce</translation>
    </message>
    <message>
        <source>blue shield</source>
        <translation>niebieska tarcza</translation>
    </message>
    <message>
        <source>purple button</source>
        <translation>fioletowy guzik</translation>
    </message>
    <message>
        <source>teal drop</source>
        <translation>morska kropla</translation>
    </message>
    <message>
        <source>green badge</source>
        <translation>zielona odznaka</translation>
    </message>
    <message>
        <source>orange flower</source>
        <translation>pomarańczowy kwiat</translation>
    </message>
    <message>
        <source>Row %1, column %2: %3</source>
        <translation>Wiersz %1, kolumna %2: %3</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>puste</translation>
    </message>
    <message>
        <source>%1, selected</source>
        <translation>%1, zaznaczone</translation>
    </message>
    <message>
        <source>%1, %2 coming</source>
        <translation>%1, nadchodzi: %2</translation>
    </message>
    <message>
        <source>%1, reachable</source>
        <translation>%1, osiągalne</translation>
    </message>
    <message>
        <source>Moved %1 to row %2, column %3.</source>
        <translation>Przesunięto: %1 do wiersza %2, kolumny %3.</translation>
    </message>
    <message>
        <source>Line of %1 removed: %2.</source>
        <translation>Usunięto linię z %1: %2.</translation>
    </message>
    <message>
        <source>%1 points, score %2.</source>
        <translation>Punkty: %1, wynik: %2.</translation>
    </message>
    <message>
        <source>New balls: %1.</source>
        <translation>Nowe kule: %1.</translation>
    </message>
    <message>
        <source>%1 at row %2, column %3</source>
        <translation>%1 w wierszu %2, kolumnie %3</translation>
    </message>
    <message>
        <source>; </source>
        <translation>; </translation>
    </message>
    <message>
        <source>No path.</source>
        <translation>Brak drogi.</translation>
    </message>
    <message>
        <source>Undone.</source>
        <translation>Cofnięto.</translation>
    </message>
    <message>
        <source>New game.</source>
        <translation>Nowa gra.</translation>
    </message>
    <message>
        <source>Game over, %1 points.</source>
        <translation>Koniec gry, punkty: %1.</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Plansza</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkty</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Rekord</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nowa gra</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>Home page</source>
        <translation>Strona domowa</translation>
    </message>
</context>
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
        <source>Rank	Name	Points	Date</source>
        <translation>Miejsce	Imię	Punkty	Data</translation>
    </message>
    <message>
        <source>Remove every result from the table of best results?</source>
        <translation>Usunąć wszystkie wyniki z tabeli najlepszych wyników?</translation>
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
</context>
<context>
    <name>Message</name>
    <message>
        <source>Failed to launch help.</source>
        <translation>Nie udało się otworzyć pomocy.</translation>
    </message>
</context>
</TS>
