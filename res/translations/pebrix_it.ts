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
        <translation>%1, in arrivo %2</translation>
    </message>
    <message>
        <source>%1, reachable</source>
        <translation>%1, raggiungibile</translation>
    </message>
    <message>
        <source>Moved %1 to row %2, column %3.</source>
        <translation>Spostamento: %1 in riga %2, colonna %3.</translation>
    </message>
    <message>
        <source>Line of %1 removed: %2.</source>
        <translation>Linea di %1 rimossa: %2.</translation>
    </message>
    <message>
        <source>%1 points, score %2.</source>
        <translation>%1 punti, punteggio %2.</translation>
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
    <message>
        <source>Game over, %1 points.</source>
        <translation>Partita finita, %1 punti.</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tabellone</translation>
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
        <translation>Allinea palline colorate in file di quattro o più</translation>
    </message>
    <message>
        <source>puzzle;balls;lines;colors;board;</source>
        <translation>rompicapo;palline;linee;colori;tavoliere;</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>You have %d points</source>
        <translation>Hai %d punti</translation>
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
        <translation>Nuovo RECORD! Inserisci il tuo nome, per favore.</translation>
    </message>
    <message>
        <source>About Pebrix</source>
        <translation>Informazioni su Pebrix</translation>
    </message>
    <message>
        <source>Game Over.</source>
        <translation>Partita finita.</translation>
    </message>
    <message>
        <source>Best results.</source>
        <translation>Record.</translation>
    </message>
    <message>
        <source>Best Results</source>
        <translation>Migliori risultati</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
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
        <source>Rank	Name	Points	Date</source>
        <translation>Posizione	Nome	Punti	Data</translation>
    </message>
    <message>
        <source>Remove every result from the table of best results?</source>
        <translation>Eliminare tutti i risultati dalla tabella dei migliori risultati?</translation>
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
        <translation>Colori</translation>
    </message>
    <message>
        <source>Primeval art</source>
        <translation>Arte primitiva</translation>
    </message>
    <message>
        <source>Stones</source>
        <translation>Pietre</translation>
    </message>
    <message>
        <source>Flowers</source>
        <translation>Fiori</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>Neve</translation>
    </message>
    <message>
        <source>Fresh flowers</source>
        <translation>Fiori freschi</translation>
    </message>
    <message>
        <source>Colorful</source>
        <translation>Variopinto</translation>
    </message>
    <message>
        <source>Standart</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Grass</source>
        <translation>Erba</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blu</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Arancione</translation>
    </message>
    <message>
        <source>Light Blue</source>
        <translation>Azzurro</translation>
    </message>
    <message>
        <source>Dark Blue</source>
        <translation>Blu scuro</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Rosa</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Animazione</translation>
    </message>
    <message>
        <source>Show Next</source>
        <translation>Mostra le prossime</translation>
    </message>
    <message>
        <source>Select Tiles</source>
        <translation>Scegli le palline</translation>
    </message>
    <message>
        <source>Back Picture</source>
        <translation>Sfondo</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Suono</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>Scegli il colore</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatica</translation>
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
        <translation>&amp;Informazioni su Pebrix...</translation>
    </message>
    <message>
        <source>Home page</source>
        <translation>Sito web</translation>
    </message>
    <message>
        <source>Help	F1</source>
        <translation>Guida	F1</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>Animate Moves</source>
        <translation>Anima le mosse</translation>
    </message>
    <message>
        <source>Best Results...</source>
        <translation>Migliori risultati...</translation>
    </message>
    <message>
        <source>Continue Last Game</source>
        <translation>Riprendi l’ultima partita</translation>
    </message>
    <message>
        <source>Show Reachable Cells</source>
        <translation>Mostra le caselle raggiungibili</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Failed to launch help.</source>
        <translation>Impossibile aprire la guida.</translation>
    </message>
</context>
</TS>
