<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Accessible</name>
    <message>
        <source>red circle</source>
        <translation>cerchio rosso</translation>
    </message>
    <message>
        <source>blue moon</source>
        <translation>luna blu</translation>
    </message>
    <message>
        <source>purple triangle</source>
        <translation>triangolo viola</translation>
    </message>
    <message>
        <source>teal diamond</source>
        <translation>rombo verde acqua</translation>
    </message>
    <message>
        <source>green cross</source>
        <translation>croce verde</translation>
    </message>
    <message>
        <source>orange star</source>
        <translation>stella arancione</translation>
    </message>
    <message>
        <source>red sun</source>
        <translation>sole rosso</translation>
    </message>
    <message>
        <source>blue fish</source>
        <translation>pesce blu</translation>
    </message>
    <message>
        <source>purple spiral</source>
        <translation>spirale viola</translation>
    </message>
    <message>
        <source>teal hunter</source>
        <translation>cacciatore verde acqua</translation>
    </message>
    <message>
        <source>green deer</source>
        <translation>cervo verde</translation>
    </message>
    <message>
        <source>orange hand</source>
        <translation>mano arancione</translation>
    </message>
    <message>
        <source>red jasper</source>
        <translation>diaspro rosso</translation>
    </message>
    <message>
        <source>blue lapis</source>
        <translation>lapislazzuli blu</translation>
    </message>
    <message>
        <source>purple amethyst</source>
        <translation>ametista viola</translation>
    </message>
    <message>
        <source>teal turquoise</source>
        <translation>turchese verde acqua</translation>
    </message>
    <message>
        <source>green malachite</source>
        <translation>malachite verde</translation>
    </message>
    <message>
        <source>orange tiger&apos;s eye</source>
        <translation>occhio di tigre arancione</translation>
    </message>
    <message>
        <source>red blossom</source>
        <translation>fiore rosso</translation>
    </message>
    <message>
        <source>blue star flower</source>
        <translation>fiore a stella blu</translation>
    </message>
    <message>
        <source>purple tulip</source>
        <translation>tulipano viola</translation>
    </message>
    <message>
        <source>teal daisy</source>
        <translation>margherita verde acqua</translation>
    </message>
    <message>
        <source>green trefoil</source>
        <translation>trifoglio verde</translation>
    </message>
    <message>
        <source>orange rosette</source>
        <translation>rosetta arancione</translation>
    </message>
    <message>
        <source>red snowflake</source>
        <translation>fiocco di neve rosso</translation>
    </message>
    <message>
        <source>blue ice plate</source>
        <translation>lastrina di ghiaccio blu</translation>
    </message>
    <message>
        <source>purple beaded flake</source>
        <translation>fiocco perlato viola</translation>
    </message>
    <message>
        <source>teal ice star</source>
        <translation>stella di ghiaccio verde acqua</translation>
    </message>
    <message>
        <source>green ringed flake</source>
        <translation>fiocco verde in un anello</translation>
    </message>
    <message>
        <source>orange ice triangle</source>
        <translation>triangolo di ghiaccio arancione</translation>
    </message>
    <message>
        <source>red rose</source>
        <translation>rosa rossa</translation>
    </message>
    <message>
        <source>blue flax</source>
        <translation>lino blu</translation>
    </message>
    <message>
        <source>purple pansy</source>
        <translation>viola del pensiero viola</translation>
    </message>
    <message>
        <source>yellow sunflower</source>
        <translation>girasole giallo</translation>
    </message>
    <message>
        <source>white daisy</source>
        <translation>margherita bianca</translation>
    </message>
    <message>
        <source>orange gerbera</source>
        <translation>gerbera arancione</translation>
    </message>
    <message>
        <source>red heart</source>
        <translation>cuore rosso</translation>
    </message>
    <message>
        <source>blue shield</source>
        <translation>scudo blu</translation>
    </message>
    <message>
        <source>purple button</source>
        <translation>bottone viola</translation>
    </message>
    <message>
        <source>teal drop</source>
        <translation>goccia verde acqua</translation>
    </message>
    <message>
        <source>green badge</source>
        <translation>distintivo verde</translation>
    </message>
    <message>
        <source>orange flower</source>
        <translation>fiore arancione</translation>
    </message>
    <message>
        <source>Row %1, column %2: %3</source>
        <translation>Riga %1, colonna %2: %3</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vuota</translation>
    </message>
    <message>
        <source>%1, selected</source>
        <translation>%1, selezionata</translation>
    </message>
    <message>
        <source>%1, %2 coming</source>
        <translation>%1, prossima pallina: %2</translation>
    </message>
    <message>
        <source>%1, reachable</source>
        <translation>%1, raggiungibile</translation>
    </message>
    <message>
        <source>Moved %1 to row %2, column %3.</source>
        <translation>Spostamento: %1 in riga %2, colonna %3.</translation>
    </message>
    <message numerus="yes">
        <source>Line of %1 removed: %2.</source>
        <translation>
            <numerusform>Linea di %1 pallina rimossa: %2.</numerusform>
            <numerusform>Linea di %1 palline rimossa: %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 points, score %2.</source>
        <translation>
            <numerusform>%1 punto, punteggio %2.</numerusform>
            <numerusform>%1 punti, punteggio %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>New balls: %1.</source>
        <translation>Nuove palline: %1.</translation>
    </message>
    <message>
        <source>%1 at row %2, column %3</source>
        <translation>%1 in riga %2, colonna %3</translation>
    </message>
    <message>
        <source>; </source>
        <translation>; </translation>
    </message>
    <message>
        <source>No path.</source>
        <translation>Nessun percorso.</translation>
    </message>
    <message>
        <source>Undone.</source>
        <translation>Annullato.</translation>
    </message>
    <message>
        <source>New game.</source>
        <translation>Nuova partita.</translation>
    </message>
    <message numerus="yes">
        <source>Game over, %1 points.</source>
        <translation>
            <numerusform>Partita finita, %1 punto.</numerusform>
            <numerusform>Partita finita, %1 punti.</numerusform>
        </translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tavoliere</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punti</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nuova partita</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Home page</source>
        <translation>Sito web</translation>
    </message>
    <message>
        <source>Hint: move %1 from row %2, column %3 to row %4, column %5.</source>
        <translation>Suggerimento: sposta %1 dalla riga %2, colonna %3 alla riga %4, colonna %5.</translation>
    </message>
    <message>
        <source>Selection dropped.</source>
        <translation>Selezione annullata.</translation>
    </message>
    <message>
        <source>No ball selected: choose a ball first.</source>
        <translation>Nessuna pallina selezionata: sceglierne prima una.</translation>
    </message>
    <message>
        <source>Points %1, best %2.</source>
        <translation>Punti %1, record %2.</translation>
    </message>
    <message numerus="yes">
        <source>%d points</source>
        <translation>
            <numerusform>%d punto</numerusform>
            <numerusform>%d punti</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CHelpWindow</name>
    <message>
        <source>Pebrix Help</source>
        <translation>Guida di Pebrix</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>Puzzle game</source>
        <translation>Rompicapo</translation>
    </message>
    <message>
        <source>Move coloured balls into lines of four or more</source>
        <translation>Allinea palline colorate in linee di quattro o più</translation>
    </message>
    <message>
        <source>puzzle;balls;lines;colors;board;</source>
        <translation>rompicapo;palline;linee;colori;tavoliere;</translation>
    </message>
    <message>
        <source>Pebrix is a puzzle of coloured balls on an 8 × 8 board. Select a ball with a click, then click an empty cell it can reach through empty cells: it moves there. Four or more balls of one colour in a row, column or diagonal vanish and score points.</source>
        <translation>Pebrix è un rompicapo di palline colorate su un tavoliere di 8 × 8 caselle. Seleziona una pallina con un clic, poi fai clic su una casella vuota che può raggiungere attraverso caselle vuote: ci si sposta. Quattro o più palline dello stesso colore in una riga, colonna o diagonale spariscono e danno punti.</translation>
    </message>
    <message>
        <source>After every move three announced balls drop onto the board, and the game ends when the board is nearly full. Every move can be taken back. Seven ball sets, four backgrounds and five panel colours are there to choose from.</source>
        <translation>Dopo ogni mossa tre palline annunciate cadono sul tavoliere, e la partita finisce quando il tavoliere è quasi pieno. Ogni mossa si può annullare. Si può scegliere tra sette serie di palline, quattro sfondi e cinque colori del pannello.</translation>
    </message>
    <message>
        <source>A game in progress with the Snow balls on the blue background</source>
        <translation>Una partita in corso con le palline «Neve» sullo sfondo blu</translation>
    </message>
    <message>
        <source>The Stones ball set on grass</source>
        <translation>La serie di palline «Pietre» sull’erba</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message numerus="yes">
        <source>You have %d points</source>
        <translation>
            <numerusform>Hai %d punto</numerusform>
            <numerusform>Hai %d punti</numerusform>
        </translation>
    </message>
    <message>
        <source>Pebrix Version 1.67</source>
        <translation>Pebrix versione 1.67</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Visit home page</source>
        <translation>Visita il sito web</translation>
    </message>
    <message>
        <source>It is new BEST result, enter your name, please.</source>
        <translation>Nuovo record! Inserisci il tuo nome, per favore.</translation>
    </message>
    <message>
        <source>About Pebrix</source>
        <translation>Informazioni su Pebrix</translation>
    </message>
    <message>
        <source>Game Over.</source>
        <translation>Partita terminata</translation>
    </message>
    <message>
        <source>Best results.</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Best Results</source>
        <translation>Migliori risultati</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message numerus="yes">
        <source>Results waiting to be stored: %d</source>
        <translation>
            <numerusform>%d risultato in attesa di salvataggio</numerusform>
            <numerusform>%d risultati in attesa di salvataggio</numerusform>
        </translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Il disco è pieno.</translation>
    </message>
    <message>
        <source>The history cannot be written here.</source>
        <translation>La cronologia non può essere scritta qui.</translation>
    </message>
    <message>
        <source>Another running Pebrix is writing the history.</source>
        <translation>Un altro Pebrix in esecuzione sta scrivendo la cronologia.</translation>
    </message>
    <message>
        <source>The history cannot be opened.</source>
        <translation>La cronologia non può essere aperta.</translation>
    </message>
    <message>
        <source>Clear Best Results</source>
        <translation>Cancella i migliori risultati</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Clear…</source>
        <translation>Cancella…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Remove every result from the table of best results?</source>
        <translation>Eliminare tutti i risultati dalla tabella dei migliori risultati?</translation>
    </message>
    <message>
        <source>Game %d</source>
        <translation>Partita %d</translation>
    </message>
    <message numerus="yes">
        <source>Pebrix, game %1: %2 points</source>
        <translation>
            <numerusform>Pebrix, partita %1: %2 punto</numerusform>
            <numerusform>Pebrix, partita %1: %2 punti</numerusform>
        </translation>
    </message>
    <message>
        <source>Please enter a whole number from 1 to 999999999.</source>
        <translation>Inserisci un numero intero da 1 a 999999999.</translation>
    </message>
    <message>
        <source>Rank	Name	Points	Date	Game</source>
        <translation>Posizione	Nome	Punti	Data	Partita</translation>
    </message>
    <message>
        <source>Game number (1 to 999999999):</source>
        <translation>Numero della partita (da 1 a 999999999):</translation>
    </message>
    <message>
        <source>Play Game Number</source>
        <translation>Gioca la partita numero</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>Punteggi</translation>
    </message>
    <message>
        <source>Date	Points	Moves	Game</source>
        <translation>Data	Punti	Mosse	Partita</translation>
    </message>
    <message>
        <source>Clear History…</source>
        <translation>Cancella cronologia…</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Cancella cronologia</translation>
    </message>
    <message>
        <source>Remove every game from the history? This cannot be undone.</source>
        <translation>Rimuovere tutte le partite dalla cronologia? L’operazione non si può annullare.</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Rivedi</translation>
    </message>
</context>
<context>
    <name>Home</name>
    <message>
        <source>Pebrix – home page</source>
        <extracomment>The title of the site&apos;s home page (the browser&apos;s tab shows it).</extracomment>
        <translation>Pebrix – Sito web</translation>
    </message>
    <message>
        <source>Pebrix is a puzzle of coloured balls on an 8 × 8 board. Move a ball to any empty cell it can reach; line up four or more balls of one colour in a row, a column or a diagonal and they vanish and score. After every move that scores nothing, new balls arrive. The game ends when the board is full.</source>
        <extracomment>The home page&apos;s first paragraph: what the game is.</extracomment>
        <translation>Pebrix è un rompicapo di palline colorate su un tavoliere di 8 × 8 caselle. Sposta una pallina in una qualsiasi casella libera che può raggiungere; allinea quattro o più palline dello stesso colore in una riga, una colonna o una diagonale: spariscono e fanno punti. Dopo ogni mossa che non fa punti arrivano nuove palline. La partita finisce quando il tavoliere è pieno.</translation>
    </message>
    <message>
        <source>It plays in the browser, on phones and offline, and installs as an app from the browser&apos;s menu. There is a desktop version for Linux too.</source>
        <extracomment>The home page&apos;s second paragraph.</extracomment>
        <translation>Si gioca nel browser, sui telefoni e offline, e si installa come app dal menu del browser. C’è anche una versione desktop per Linux.</translation>
    </message>
    <message>
        <source>Play Pebrix</source>
        <extracomment>The home page&apos;s link to the game.</extracomment>
        <translation>Gioca a Pebrix</translation>
    </message>
    <message>
        <source>Play today&apos;s game</source>
        <extracomment>The home page&apos;s link to the numbered game of the day (Today&apos;s Game).</extracomment>
        <translation>Gioca la partita del giorno</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>The home page&apos;s link to the help page.</extracomment>
        <translation>Guida</translation>
    </message>
    <message>
        <source>Today&apos;s game</source>
        <extracomment>A heading of the home page: the numbered game of the day (Today&apos;s Game).</extracomment>
        <translation>Partita del giorno</translation>
    </message>
    <message>
        <source>Every day has a numbered game of its own, the same balls for everybody who plays it:</source>
        <extracomment>Before the link to the numbered game of the day.</extracomment>
        <translation>Ogni giorno ha una sua partita numerata, con le stesse palline per tutti quelli che la giocano:</translation>
    </message>
    <message>
        <source>Game %1</source>
        <extracomment>The link to the numbered game of the day; %1 is its number (the date, as 20261218).</extracomment>
        <translation>Partita %1</translation>
    </message>
    <message>
        <source>Compare your points with your friends&apos;.</source>
        <extracomment>After the link to the numbered game of the day.</extracomment>
        <translation>Confronta i tuoi punti con quelli dei tuoi amici.</translation>
    </message>
    <message>
        <source>Licence</source>
        <extracomment>A heading of the home page, above the licence&apos;s text (which stays in English).</extracomment>
        <translation>Licenza</translation>
    </message>
    <message>
        <source>Pebrix is free software under the MIT licence:</source>
        <extracomment>Before the licence&apos;s text.</extracomment>
        <translation>Pebrix è software libero con licenza MIT:</translation>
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
        <translation>&amp;Nuova partita	Ctrl+N</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>&amp;Colori</translation>
    </message>
    <message>
        <source>Primeval art</source>
        <translation>&amp;Arte preistorica</translation>
    </message>
    <message>
        <source>Stones</source>
        <translation>&amp;Pietre</translation>
    </message>
    <message>
        <source>Flowers</source>
        <translation>&amp;Fiori</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>&amp;Neve</translation>
    </message>
    <message>
        <source>Fresh flowers</source>
        <translation>Fiori f&amp;reschi</translation>
    </message>
    <message>
        <source>Colorful</source>
        <translation>&amp;Multicolore</translation>
    </message>
    <message>
        <source>Standart</source>
        <translation>&amp;Standard</translation>
    </message>
    <message>
        <source>Grass</source>
        <translation>&amp;Erba</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>&amp;Blu</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>&amp;Arancione</translation>
    </message>
    <message>
        <source>Light Blue</source>
        <translation>A&amp;zzurro</translation>
    </message>
    <message>
        <source>Dark Blue</source>
        <translation>&amp;Blu scuro</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>&amp;Verde</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>&amp;Rosa</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>&amp;Animazione</translation>
    </message>
    <message>
        <source>Show Next</source>
        <translation>Mostra le &amp;prossime palline</translation>
    </message>
    <message>
        <source>Select Tiles</source>
        <translation>&amp;Scegli le palline</translation>
    </message>
    <message>
        <source>Back Picture</source>
        <translation>S&amp;fondo</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>S&amp;uono</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>Scegli il c&amp;olore</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>&amp;Dimensione</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>&amp;Automatica</translation>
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
        <translation>&amp;Informazioni su Pebrix...</translation>
    </message>
    <message>
        <source>Home page</source>
        <translation>Sito &amp;web</translation>
    </message>
    <message>
        <source>Help	F1</source>
        <translation>&amp;Guida	F1</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>&amp;Opzioni</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>Animate Moves</source>
        <translation>Anima le &amp;mosse</translation>
    </message>
    <message>
        <source>Best Results...</source>
        <translation>&amp;Migliori risultati...</translation>
    </message>
    <message>
        <source>Continue Last Game</source>
        <translation>&amp;Riprendi l’ultima partita all’avvio</translation>
    </message>
    <message>
        <source>Show Reachable Cells</source>
        <translation>Mostra le &amp;caselle raggiungibili</translation>
    </message>
    <message>
        <source>Play Game Number...</source>
        <translation>&amp;Gioca la partita numero...</translation>
    </message>
    <message>
        <source>Today&apos;s Game</source>
        <translation>&amp;Partita del giorno</translation>
    </message>
    <message>
        <source>Hint	H</source>
        <translation>&amp;Suggerimento	H</translation>
    </message>
    <message>
        <source>&amp;Watch the Computer Play</source>
        <translation>Guarda giocare il &amp;computer</translation>
    </message>
    <message>
        <source>Statistics...</source>
        <translation>&amp;Statistiche...</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Failed to launch help.</source>
        <translation>Impossibile aprire la guida.</translation>
    </message>
    <message>
        <source>The history of your games was damaged. It was set aside, and a new one was started.</source>
        <translation>La cronologia delle tue partite era danneggiata. È stata messa da parte e ne è stata iniziata una nuova.</translation>
    </message>
    <message numerus="yes">
        <source>Games that could not be stored in the history and are lost: %d</source>
        <translation>
            <numerusform>%d partita non è stata salvata nella cronologia ed è persa</numerusform>
            <numerusform>%d partite non sono state salvate nella cronologia e sono perse</numerusform>
        </translation>
    </message>
    <message>
        <source>The address asks for a game number that does not exist (numbers run from 1 to 999999999). An ordinary game starts instead.</source>
        <translation>L’indirizzo chiede un numero di partita che non esiste (i numeri vanno da 1 a 999999999). Inizia invece una partita normale.</translation>
    </message>
    <message>
        <source>This game cannot be replayed: its moves were not kept.</source>
        <translation>Impossibile rivedere questa partita: le sue mosse non sono state conservate.</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Help</source>
        <extracomment>The caption and name of the window that shows the help page over the game.</extracomment>
        <translation>Guida</translation>
    </message>
    <message>
        <source>Pebrix has ended.</source>
        <extracomment>Shown when the game was ended (File &gt; Exit) in a browser tab that cannot close.</extracomment>
        <translation>Pebrix è stato chiuso.</translation>
    </message>
    <message>
        <source>Play again</source>
        <extracomment>The button below &quot;Pebrix has ended.&quot;: loads the game again.</extracomment>
        <translation>Gioca di nuovo</translation>
    </message>
    <message>
        <source>Copy</source>
        <extracomment>The button that copies the line a finished numbered game offers to pass on.</extracomment>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Your result to pass on</source>
        <extracomment>For screen readers: the name of the field holding that line.</extracomment>
        <translation>Il tuo risultato da condividere</translation>
    </message>
    <message>
        <source>Menu</source>
        <extracomment>For screen readers: the name of the menu bar.</extracomment>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Pebrix board</source>
        <extracomment>For screen readers: the name of the picture of the game (board and panel).</extracomment>
        <translation>Tavoliere di Pebrix</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>NEW</source>
        <extracomment>The new-game button at the top of the side panel: capitals, short (the button is 144 pixels wide at 20 pixels a letter height).</extracomment>
        <translation>NUOVA</translation>
    </message>
    <message>
        <source>UnDo</source>
        <extracomment>The button below the new-game button that takes the last move back: one short word.</extracomment>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Points:</source>
        <extracomment>The label above the field that shows the score, with its colon as the language writes it.</extracomment>
        <translation>Punti:</translation>
    </message>
    <message>
        <source>Best:</source>
        <extracomment>The label above the field that shows the best result so far, with its colon.</extracomment>
        <translation>Record:</translation>
    </message>
    <message>
        <source>Get more
games!</source>
        <extracomment>The large button at the bottom of the side panel that opens the home page with more games: two short lines, separated by the line break.</extracomment>
        <translation>Altri
giochi!</translation>
    </message>
</context>
<context>
    <name>Question</name>
    <message numerus="yes">
        <source>Start a new game? This one (%1 points) will end.</source>
        <translation>
            <numerusform>Iniziare una nuova partita? Questa (%1 punto) finirà.</numerusform>
            <numerusform>Iniziare una nuova partita? Questa (%1 punti) finirà.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Replay</name>
    <message>
        <source>%1 – replay, step %2 of %3</source>
        <translation>%1 – rivedi, passo %2 di %3</translation>
    </message>
    <message>
        <source>First step</source>
        <extracomment>The replay&apos;s button (under the game on the page) that shows the first position.</extracomment>
        <translation>Primo passo</translation>
    </message>
    <message>
        <source>Previous step</source>
        <extracomment>The replay&apos;s button that steps back one turn.</extracomment>
        <translation>Passo precedente</translation>
    </message>
    <message>
        <source>Play</source>
        <extracomment>The replay&apos;s button that plays the replay on, a turn at a time.</extracomment>
        <translation>Riproduci</translation>
    </message>
    <message>
        <source>Next step</source>
        <extracomment>The replay&apos;s button that steps on one turn.</extracomment>
        <translation>Passo successivo</translation>
    </message>
    <message>
        <source>Last step</source>
        <extracomment>The replay&apos;s button that shows the last position.</extracomment>
        <translation>Ultimo passo</translation>
    </message>
    <message>
        <source>End replay</source>
        <extracomment>The replay&apos;s button that ends the replay and gives back the game in progress.</extracomment>
        <translation>Termina di rivedere</translation>
    </message>
    <message>
        <source>Share the replay&apos;s link</source>
        <extracomment>The replay&apos;s button that passes on a link to the numbered game replayed (the system&apos;s share sheet, else the link copied and shown below the game).</extracomment>
        <translation>Condividi il link per rivedere la partita</translation>
    </message>
    <message>
        <source>The replay&apos;s link to pass on</source>
        <extracomment>For screen readers: the name of the field below the game that holds that link.</extracomment>
        <translation>Link per rivedere la partita, da condividere</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>Games played: %1</source>
        <translation>Partite giocate: %1</translation>
    </message>
    <message>
        <source>Games ended: %1</source>
        <translation>Partite concluse: %1</translation>
    </message>
    <message>
        <source>Mean score: %1</source>
        <translation>Punteggio medio: %1</translation>
    </message>
    <message>
        <source>Median score: %1</source>
        <translation>Punteggio mediano: %1</translation>
    </message>
    <message>
        <source>Best score: %1</source>
        <translation>Miglior punteggio: %1</translation>
    </message>
    <message>
        <source>Mean moves: %1</source>
        <translation>Mosse in media: %1</translation>
    </message>
    <message>
        <source>Today&apos;s Game %1: score %2</source>
        <translation>Partita del giorno %1: punteggio %2</translation>
    </message>
    <message>
        <source>Today&apos;s Game %1: not played yet</source>
        <translation>Partita del giorno %1: non ancora giocata</translation>
    </message>
    <message>
        <source>Current daily streak: %1</source>
        <translation>Serie attuale (giorni): %1</translation>
    </message>
    <message>
        <source>Longest daily streak: %1</source>
        <translation>Serie più lunga (giorni): %1</translation>
    </message>
    <message>
        <source>Scores (* the last game): %1</source>
        <translation>Punteggi (* l’ultima partita): %1</translation>
    </message>
    <message>
        <source>Last scores: %1</source>
        <translation>Ultimi punteggi: %1</translation>
    </message>
</context>
<context>
    <name>Tabs</name>
    <message>
        <source>Pebrix is open in another tab.</source>
        <extracomment>Shown in a second browser tab of the game while the first one plays it, above the button that takes the game over.</extracomment>
        <translation>Pebrix è aperto in un&apos;altra scheda.</translation>
    </message>
    <message>
        <source>Pebrix is now played in another tab.</source>
        <extracomment>Shown in a browser tab whose game another tab has taken over, above the button that takes it back.</extracomment>
        <translation>Ora Pebrix si gioca in un&apos;altra scheda.</translation>
    </message>
    <message>
        <source>Play here</source>
        <extracomment>The button that takes the game over from the other browser tab and plays it in this one.</extracomment>
        <translation>Gioca qui</translation>
    </message>
</context>
</TS>
