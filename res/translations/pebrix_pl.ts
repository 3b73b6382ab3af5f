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
        <translation>%1, następna kula: %2</translation>
    </message>
    <message>
        <source>%1, reachable</source>
        <translation>%1, osiągalne</translation>
    </message>
    <message>
        <source>Moved %1 to row %2, column %3.</source>
        <translation>Przesunięto: %1 do wiersza %2, kolumny %3.</translation>
    </message>
    <message numerus="yes">
        <source>Line of %1 removed: %2.</source>
        <translation>
            <numerusform>Usunięto linię: %1 kula, %2.</numerusform>
            <numerusform>Usunięto linię: %1 kule, %2.</numerusform>
            <numerusform>Usunięto linię: %1 kul, %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 points, score %2.</source>
        <translation>
            <numerusform>%1 punkt, wynik %2.</numerusform>
            <numerusform>%1 punkty, wynik %2.</numerusform>
            <numerusform>%1 punktów, wynik %2.</numerusform>
        </translation>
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
    <message numerus="yes">
        <source>Game over, %1 points.</source>
        <translation>
            <numerusform>Koniec gry, %1 punkt.</numerusform>
            <numerusform>Koniec gry, %1 punkty.</numerusform>
            <numerusform>Koniec gry, %1 punktów.</numerusform>
        </translation>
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
    <message>
        <source>Hint: move %1 from row %2, column %3 to row %4, column %5.</source>
        <translation>Podpowiedź: przesuń %1 z wiersza %2, kolumny %3 do wiersza %4, kolumny %5.</translation>
    </message>
    <message>
        <source>Selection dropped.</source>
        <translation>Zaznaczenie anulowane.</translation>
    </message>
    <message>
        <source>No ball selected: choose a ball first.</source>
        <translation>Nie wybrano kuli: najpierw wybierz kulę.</translation>
    </message>
    <message>
        <source>Points %1, best %2.</source>
        <translation>Punkty %1, rekord %2.</translation>
    </message>
    <message numerus="yes">
        <source>%d points</source>
        <translation>
            <numerusform>%d punkt</numerusform>
            <numerusform>%d punkty</numerusform>
            <numerusform>%d punktów</numerusform>
        </translation>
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
    <message>
        <source>Pebrix is a puzzle of coloured balls on an 8 × 8 board. Select a ball with a click, then click an empty cell it can reach through empty cells: it moves there. Four or more balls of one colour in a row, column or diagonal vanish and score points.</source>
        <translation>Pebrix to łamigłówka z kolorowymi kulami na planszy 8 × 8. Zaznacz kulę kliknięciem, a potem kliknij puste pole, do którego może dojść przez puste pola: kula się tam przenosi. Cztery lub więcej kul jednego koloru w wierszu, kolumnie lub po przekątnej znikają i dają punkty.</translation>
    </message>
    <message>
        <source>After every move three announced balls drop onto the board, and the game ends when the board is nearly full. Every move can be taken back. Seven ball sets, four backgrounds and five panel colours are there to choose from.</source>
        <translation>Po każdym ruchu na planszę spadają trzy zapowiedziane kule, a gra kończy się, gdy plansza jest prawie pełna. Każdy ruch można cofnąć. Do wyboru jest siedem zestawów kul, cztery tła i pięć kolorów panelu.</translation>
    </message>
    <message>
        <source>A game in progress with the Snow balls on the blue background</source>
        <translation>Trwająca gra z kulami „Śnieg” na niebieskim tle</translation>
    </message>
    <message>
        <source>The Stones ball set on grass</source>
        <translation>Zestaw kul „Kamienie” na trawie</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message numerus="yes">
        <source>You have %d points</source>
        <translation>
            <numerusform>Masz %d punkt</numerusform>
            <numerusform>Masz %d punkty</numerusform>
            <numerusform>Masz %d punktów</numerusform>
        </translation>
    </message>
    <message>
        <source>Pebrix Version 1.67</source>
        <translation>Pebrix, wersja 1.67</translation>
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
        <translation>Nowy rekord! Wpisz swoje imię.</translation>
    </message>
    <message>
        <source>About Pebrix</source>
        <translation>O programie Pebrix</translation>
    </message>
    <message>
        <source>Game Over.</source>
        <translation>Koniec gry</translation>
    </message>
    <message>
        <source>Best results.</source>
        <translation>Rekord</translation>
    </message>
    <message>
        <source>Best Results</source>
        <translation>Najlepsze wyniki</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message numerus="yes">
        <source>Results waiting to be stored: %d</source>
        <translation>
            <numerusform>%d wynik czeka na zapis</numerusform>
            <numerusform>%d wyniki czekają na zapis</numerusform>
            <numerusform>%d wyników czeka na zapis</numerusform>
        </translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Dysk jest pełny.</translation>
    </message>
    <message>
        <source>The history cannot be written here.</source>
        <translation>Nie można tu zapisać historii.</translation>
    </message>
    <message>
        <source>Another running Pebrix is writing the history.</source>
        <translation>Inny uruchomiony Pebrix zapisuje właśnie historię.</translation>
    </message>
    <message>
        <source>The history cannot be opened.</source>
        <translation>Nie można otworzyć historii.</translation>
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
    <message numerus="yes">
        <source>Pebrix, game %1: %2 points</source>
        <translation>
            <numerusform>Pebrix, gra %1: %2 punkt</numerusform>
            <numerusform>Pebrix, gra %1: %2 punkty</numerusform>
            <numerusform>Pebrix, gra %1: %2 punktów</numerusform>
        </translation>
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
        <translation>Gra o numerze</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statystyki</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>Wyniki</translation>
    </message>
    <message>
        <source>Date	Points	Moves	Game</source>
        <translation>Data	Punkty	Ruchy	Gra</translation>
    </message>
    <message>
        <source>Clear History…</source>
        <translation>Wyczyść historię…</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Wyczyść historię</translation>
    </message>
    <message>
        <source>Remove every game from the history? This cannot be undone.</source>
        <translation>Usunąć wszystkie gry z historii? Tego nie można cofnąć.</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Powtórka</translation>
    </message>
</context>
<context>
    <name>Home</name>
    <message>
        <source>Pebrix – home page</source>
        <extracomment>The title of the site&apos;s home page (the browser&apos;s tab shows it).</extracomment>
        <translation>Pebrix – strona domowa</translation>
    </message>
    <message>
        <source>Pebrix is a puzzle of coloured balls on an 8 × 8 board. Move a ball to any empty cell it can reach; line up four or more balls of one colour in a row, a column or a diagonal and they vanish and score. After every move that scores nothing, new balls arrive. The game ends when the board is full.</source>
        <extracomment>The home page&apos;s first paragraph: what the game is.</extracomment>
        <translation>Pebrix to łamigłówka z kolorowymi kulami na planszy 8 × 8 pól. Przesuń kulę na dowolne wolne pole, do którego może dotrzeć; ułóż w linii cztery lub więcej kul jednego koloru w wierszu, kolumnie lub po przekątnej, a znikną i dadzą punkty. Po każdym ruchu bez punktów pojawiają się nowe kule. Gra kończy się, gdy plansza jest pełna.</translation>
    </message>
    <message>
        <source>It plays in the browser, on phones and offline, and installs as an app from the browser&apos;s menu. There is a desktop version for Linux too.</source>
        <extracomment>The home page&apos;s second paragraph.</extracomment>
        <translation>Gra działa w przeglądarce, na telefonach i offline, a z menu przeglądarki można ją zainstalować jako aplikację. Jest też wersja na komputery z Linuksem.</translation>
    </message>
    <message>
        <source>Play Pebrix</source>
        <extracomment>The home page&apos;s link to the game.</extracomment>
        <translation>Zagraj w Pebrix</translation>
    </message>
    <message>
        <source>Play today&apos;s game</source>
        <extracomment>The home page&apos;s link to the numbered game of the day (Today&apos;s Game).</extracomment>
        <translation>Gra dnia</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>The home page&apos;s link to the help page.</extracomment>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Today&apos;s game</source>
        <extracomment>A heading of the home page: the numbered game of the day (Today&apos;s Game).</extracomment>
        <translation>Gra dnia</translation>
    </message>
    <message>
        <source>Every day has a numbered game of its own, the same balls for everybody who plays it:</source>
        <extracomment>Before the link to the numbered game of the day.</extracomment>
        <translation>Każdy dzień ma własną grę z numerem, z tymi samymi kulami dla wszystkich, którzy w nią grają:</translation>
    </message>
    <message>
        <source>Game %1</source>
        <extracomment>The link to the numbered game of the day; %1 is its number (the date, as 20261218).</extracomment>
        <translation>Gra %1</translation>
    </message>
    <message>
        <source>Compare your points with your friends&apos;.</source>
        <extracomment>After the link to the numbered game of the day.</extracomment>
        <translation>Porównaj swoje punkty z punktami znajomych.</translation>
    </message>
    <message>
        <source>Licence</source>
        <extracomment>A heading of the home page, above the licence&apos;s text (which stays in English).</extracomment>
        <translation>Licencja</translation>
    </message>
    <message>
        <source>Pebrix is free software under the MIT licence:</source>
        <extracomment>Before the licence&apos;s text.</extracomment>
        <translation>Pebrix to wolne oprogramowanie na licencji MIT:</translation>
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
        <translation>&amp;Nowa gra	Ctrl+N</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>&amp;Kolory</translation>
    </message>
    <message>
        <source>Primeval art</source>
        <translation>&amp;Sztuka pierwotna</translation>
    </message>
    <message>
        <source>Stones</source>
        <translation>K&amp;amienie</translation>
    </message>
    <message>
        <source>Flowers</source>
        <translation>K&amp;wiaty</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>Ś&amp;nieg</translation>
    </message>
    <message>
        <source>Fresh flowers</source>
        <translation>Świ&amp;eże kwiaty</translation>
    </message>
    <message>
        <source>Colorful</source>
        <translation>&amp;Różnobarwne</translation>
    </message>
    <message>
        <source>Standart</source>
        <translation>&amp;Standardowe</translation>
    </message>
    <message>
        <source>Grass</source>
        <translation>&amp;Trawa</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Nie&amp;bieskie</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>&amp;Pomarańczowy</translation>
    </message>
    <message>
        <source>Light Blue</source>
        <translation>&amp;Jasnoniebieski</translation>
    </message>
    <message>
        <source>Dark Blue</source>
        <translation>&amp;Ciemnoniebieski</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>&amp;Zielony</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>&amp;Różowy</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>&amp;Animacja</translation>
    </message>
    <message>
        <source>Show Next</source>
        <translation>&amp;Pokazuj następne kule</translation>
    </message>
    <message>
        <source>Select Tiles</source>
        <translation>&amp;Wybierz kule</translation>
    </message>
    <message>
        <source>Back Picture</source>
        <translation>&amp;Obraz tła</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>&amp;Dźwięk</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>Wybierz &amp;kolor</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>&amp;Rozmiar</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>&amp;Automatyczny</translation>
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
        <translation>&amp;O programie Pebrix...</translation>
    </message>
    <message>
        <source>Home page</source>
        <translation>&amp;Strona domowa</translation>
    </message>
    <message>
        <source>Help	F1</source>
        <translation>&amp;Pomoc	F1</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>&amp;Opcje</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Po&amp;moc</translation>
    </message>
    <message>
        <source>Animate Moves</source>
        <translation>Animuj r&amp;uchy</translation>
    </message>
    <message>
        <source>Best Results...</source>
        <translation>Naj&amp;lepsze wyniki...</translation>
    </message>
    <message>
        <source>Continue Last Game</source>
        <translation>Wznawiaj ostatnią &amp;grę</translation>
    </message>
    <message>
        <source>Show Reachable Cells</source>
        <translation>Pokazuj o&amp;siągalne pola</translation>
    </message>
    <message>
        <source>Play Game Number...</source>
        <translation>&amp;Gra o numerze...</translation>
    </message>
    <message>
        <source>Today&apos;s Game</source>
        <translation>Gra &amp;dnia</translation>
    </message>
    <message>
        <source>Hint	H</source>
        <translation>Po&amp;dpowiedź	H</translation>
    </message>
    <message>
        <source>&amp;Watch the Computer Play</source>
        <translation>O&amp;glądaj grę komputera</translation>
    </message>
    <message>
        <source>Statistics...</source>
        <translation>&amp;Statystyki...</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Failed to launch help.</source>
        <translation>Nie udało się otworzyć pomocy.</translation>
    </message>
    <message>
        <source>The history of your games was damaged. It was set aside, and a new one was started.</source>
        <translation>Historia twoich gier była uszkodzona. Odłożono ją na bok i rozpoczęto nową.</translation>
    </message>
    <message numerus="yes">
        <source>Games that could not be stored in the history and are lost: %d</source>
        <translation>
            <numerusform>%d gra nie została zapisana w historii i przepada</numerusform>
            <numerusform>%d gry nie zostały zapisane w historii i przepadają</numerusform>
            <numerusform>%d gier nie zostało zapisanych w historii i przepada</numerusform>
        </translation>
    </message>
    <message>
        <source>The address asks for a game number that does not exist (numbers run from 1 to 999999999). An ordinary game starts instead.</source>
        <translation>Adres wskazuje numer gry, który nie istnieje (numery są od 1 do 999999999). Zamiast tego zaczyna się zwykła gra.</translation>
    </message>
    <message>
        <source>This game cannot be replayed: its moves were not kept.</source>
        <translation>Tej gry nie można powtórzyć: jej ruchy nie zostały zachowane.</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Help</source>
        <extracomment>The caption and name of the window that shows the help page over the game.</extracomment>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Pebrix has ended.</source>
        <extracomment>Shown when the game was ended (File &gt; Exit) in a browser tab that cannot close.</extracomment>
        <translation>Pebrix został zamknięty.</translation>
    </message>
    <message>
        <source>Play again</source>
        <extracomment>The button below &quot;Pebrix has ended.&quot;: loads the game again.</extracomment>
        <translation>Zagraj ponownie</translation>
    </message>
    <message>
        <source>Copy</source>
        <extracomment>The button that copies the line a finished numbered game offers to pass on.</extracomment>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Your result to pass on</source>
        <extracomment>For screen readers: the name of the field holding that line.</extracomment>
        <translation>Twój wynik do przekazania</translation>
    </message>
    <message>
        <source>Menu</source>
        <extracomment>For screen readers: the name of the menu bar.</extracomment>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Pebrix board</source>
        <extracomment>For screen readers: the name of the picture of the game (board and panel).</extracomment>
        <translation>Plansza Pebrix</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>NEW</source>
        <extracomment>The new-game button at the top of the side panel: capitals, short (the button is 144 pixels wide at 20 pixels a letter height).</extracomment>
        <translation>NOWA</translation>
    </message>
    <message>
        <source>UnDo</source>
        <extracomment>The button below the new-game button that takes the last move back: one short word.</extracomment>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>Points:</source>
        <extracomment>The label above the field that shows the score, with its colon as the language writes it.</extracomment>
        <translation>Punkty:</translation>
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
        <translation>Więcej
gier!</translation>
    </message>
</context>
<context>
    <name>Question</name>
    <message numerus="yes">
        <source>Start a new game? This one (%1 points) will end.</source>
        <translation>
            <numerusform>Nowa gra? Bieżąca (%1 punkt) się zakończy.</numerusform>
            <numerusform>Nowa gra? Bieżąca (%1 punkty) się zakończy.</numerusform>
            <numerusform>Nowa gra? Bieżąca (%1 punktów) się zakończy.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Replay</name>
    <message>
        <source>%1 – replay, step %2 of %3</source>
        <translation>%1 – powtórka, krok %2 z %3</translation>
    </message>
    <message>
        <source>First step</source>
        <extracomment>The replay&apos;s button (under the game on the page) that shows the first position.</extracomment>
        <translation>Pierwszy krok</translation>
    </message>
    <message>
        <source>Previous step</source>
        <extracomment>The replay&apos;s button that steps back one turn.</extracomment>
        <translation>Poprzedni krok</translation>
    </message>
    <message>
        <source>Play</source>
        <extracomment>The replay&apos;s button that plays the replay on, a turn at a time.</extracomment>
        <translation>Odtwórz</translation>
    </message>
    <message>
        <source>Next step</source>
        <extracomment>The replay&apos;s button that steps on one turn.</extracomment>
        <translation>Następny krok</translation>
    </message>
    <message>
        <source>Last step</source>
        <extracomment>The replay&apos;s button that shows the last position.</extracomment>
        <translation>Ostatni krok</translation>
    </message>
    <message>
        <source>End replay</source>
        <extracomment>The replay&apos;s button that ends the replay and gives back the game in progress.</extracomment>
        <translation>Zakończ powtórkę</translation>
    </message>
    <message>
        <source>Share the replay&apos;s link</source>
        <extracomment>The replay&apos;s button that passes on a link to the numbered game replayed (the system&apos;s share sheet, else the link copied and shown below the game).</extracomment>
        <translation>Udostępnij link do powtórki</translation>
    </message>
    <message>
        <source>The replay&apos;s link to pass on</source>
        <extracomment>For screen readers: the name of the field below the game that holds that link.</extracomment>
        <translation>Link do powtórki do przekazania</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>Games played: %1</source>
        <translation>Rozegrane gry: %1</translation>
    </message>
    <message>
        <source>Games ended: %1</source>
        <translation>Ukończone gry: %1</translation>
    </message>
    <message>
        <source>Mean score: %1</source>
        <translation>Średni wynik: %1</translation>
    </message>
    <message>
        <source>Median score: %1</source>
        <translation>Mediana wyników: %1</translation>
    </message>
    <message>
        <source>Best score: %1</source>
        <translation>Najwyższy wynik: %1</translation>
    </message>
    <message>
        <source>Mean moves: %1</source>
        <translation>Średnio ruchów: %1</translation>
    </message>
    <message>
        <source>Today&apos;s Game %1: score %2</source>
        <translation>Gra dnia %1: wynik %2</translation>
    </message>
    <message>
        <source>Today&apos;s Game %1: not played yet</source>
        <translation>Gra dnia %1: jeszcze nie rozegrana</translation>
    </message>
    <message>
        <source>Current daily streak: %1</source>
        <translation>Obecna seria (dni): %1</translation>
    </message>
    <message>
        <source>Longest daily streak: %1</source>
        <translation>Najdłuższa seria (dni): %1</translation>
    </message>
    <message>
        <source>Scores (* the last game): %1</source>
        <translation>Wyniki (* ostatnia gra): %1</translation>
    </message>
    <message>
        <source>Last scores: %1</source>
        <translation>Ostatnie wyniki: %1</translation>
    </message>
</context>
<context>
    <name>Tabs</name>
    <message>
        <source>Pebrix is open in another tab.</source>
        <extracomment>Shown in a second browser tab of the game while the first one plays it, above the button that takes the game over.</extracomment>
        <translation>Pebrix jest otwarty w innej karcie.</translation>
    </message>
    <message>
        <source>Pebrix is now played in another tab.</source>
        <extracomment>Shown in a browser tab whose game another tab has taken over, above the button that takes it back.</extracomment>
        <translation>Pebrix jest teraz rozgrywany w innej karcie.</translation>
    </message>
    <message>
        <source>Play here</source>
        <extracomment>The button that takes the game over from the other browser tab and plays it in this one.</extracomment>
        <translation>Graj tutaj</translation>
    </message>
</context>
</TS>
