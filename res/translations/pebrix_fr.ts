<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Accessible</name>
    <message>
        <source>red circle</source>
        <translation>cercle rouge</translation>
    </message>
    <message>
        <source>blue moon</source>
        <translation>lune bleue</translation>
    </message>
    <message>
        <source>purple triangle</source>
        <translation>triangle violet</translation>
    </message>
    <message>
        <source>teal diamond</source>
        <translation>losange bleu canard</translation>
    </message>
    <message>
        <source>green cross</source>
        <translation>croix verte</translation>
    </message>
    <message>
        <source>orange star</source>
        <translation>étoile orange</translation>
    </message>
    <message>
        <source>red sun</source>
        <translation>soleil rouge</translation>
    </message>
    <message>
        <source>blue fish</source>
        <translation>poisson bleu</translation>
    </message>
    <message>
        <source>purple spiral</source>
        <translation>spirale violette</translation>
    </message>
    <message>
        <source>teal hunter</source>
        <translation>chasseur bleu canard</translation>
    </message>
    <message>
        <source>green deer</source>
        <translation>cerf vert</translation>
    </message>
    <message>
        <source>orange hand</source>
        <translation>main orange</translation>
    </message>
    <message>
        <source>red jasper</source>
        <translation>jaspe rouge</translation>
    </message>
    <message>
        <source>blue lapis</source>
        <translation>lapis-lazuli bleu</translation>
    </message>
    <message>
        <source>purple amethyst</source>
        <translation>améthyste violette</translation>
    </message>
    <message>
        <source>teal turquoise</source>
        <translation>turquoise bleu canard</translation>
    </message>
    <message>
        <source>green malachite</source>
        <translation>malachite verte</translation>
    </message>
    <message>
        <source>orange tiger&apos;s eye</source>
        <translation>œil-de-tigre orange</translation>
    </message>
    <message>
        <source>red blossom</source>
        <translation>fleur rouge</translation>
    </message>
    <message>
        <source>blue star flower</source>
        <translation>fleur étoilée bleue</translation>
    </message>
    <message>
        <source>purple tulip</source>
        <translation>tulipe violette</translation>
    </message>
    <message>
        <source>teal daisy</source>
        <translation>marguerite bleu canard</translation>
    </message>
    <message>
        <source>green trefoil</source>
        <translation>trèfle vert</translation>
    </message>
    <message>
        <source>orange rosette</source>
        <translation>rosace orange</translation>
    </message>
    <message>
        <source>red snowflake</source>
        <translation>flocon rouge</translation>
    </message>
    <message>
        <source>blue ice plate</source>
        <translation>plaquette de glace bleue</translation>
    </message>
    <message>
        <source>purple beaded flake</source>
        <translation>flocon perlé violet</translation>
    </message>
    <message>
        <source>teal ice star</source>
        <translation>étoile de glace bleu canard</translation>
    </message>
    <message>
        <source>green ringed flake</source>
        <translation>flocon vert dans un anneau</translation>
    </message>
    <message>
        <source>orange ice triangle</source>
        <translation>triangle de glace orange</translation>
    </message>
    <message>
        <source>red rose</source>
        <translation>rose rouge</translation>
    </message>
    <message>
        <source>blue flax</source>
        <translation>lin bleu</translation>
    </message>
    <message>
        <source>purple pansy</source>
        <translation>pensée violette</translation>
    </message>
    <message>
        <source>yellow sunflower</source>
        <translation>tournesol jaune</translation>
    </message>
    <message>
        <source>white daisy</source>
        <translation>marguerite blanche</translation>
    </message>
    <message>
        <source>orange gerbera</source>
        <translation>gerbera orange</translation>
    </message>
    <message>
        <source>red heart</source>
        <translation>cœur rouge</translation>
    </message>
    <message>
        <source>blue shield</source>
        <translation>écusson bleu</translation>
    </message>
    <message>
        <source>purple button</source>
        <translation>bouton violet</translation>
    </message>
    <message>
        <source>teal drop</source>
        <translation>goutte bleu canard</translation>
    </message>
    <message>
        <source>green badge</source>
        <translation>insigne vert</translation>
    </message>
    <message>
        <source>orange flower</source>
        <translation>fleur orange</translation>
    </message>
    <message>
        <source>Row %1, column %2: %3</source>
        <translation>Ligne %1, colonne %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>%1, selected</source>
        <translation>%1, sélectionnée</translation>
    </message>
    <message>
        <source>%1, %2 coming</source>
        <translation>%1, prochaine bille&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1, reachable</source>
        <translation>%1, accessible</translation>
    </message>
    <message>
        <source>Moved %1 to row %2, column %3.</source>
        <translation>Déplacement&#xa0;: %1 en ligne %2, colonne %3.</translation>
    </message>
    <message numerus="yes">
        <source>Line of %1 removed: %2.</source>
        <translation>
            <numerusform>Alignement de %1 bille retiré&#xa0;: %2.</numerusform>
            <numerusform>Alignement de %1 billes retiré&#xa0;: %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 points, score %2.</source>
        <translation>
            <numerusform>%1 point, score %2.</numerusform>
            <numerusform>%1 points, score %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>New balls: %1.</source>
        <translation>Nouvelles billes&#xa0;: %1.</translation>
    </message>
    <message>
        <source>%1 at row %2, column %3</source>
        <translation>%1 en ligne %2, colonne %3</translation>
    </message>
    <message>
        <source>; </source>
        <translation>&#xa0;; </translation>
    </message>
    <message>
        <source>No path.</source>
        <translation>Aucun chemin.</translation>
    </message>
    <message>
        <source>Undone.</source>
        <translation>Annulé.</translation>
    </message>
    <message>
        <source>New game.</source>
        <translation>Nouvelle partie.</translation>
    </message>
    <message numerus="yes">
        <source>Game over, %1 points.</source>
        <translation>
            <numerusform>Partie terminée, %1 point.</numerusform>
            <numerusform>Partie terminée, %1 points.</numerusform>
        </translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Plateau</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Home page</source>
        <translation>Site web</translation>
    </message>
    <message>
        <source>Hint: move %1 from row %2, column %3 to row %4, column %5.</source>
        <translation>Indice&#xa0;: déplacer %1 de la ligne %2, colonne %3 en ligne %4, colonne %5.</translation>
    </message>
    <message>
        <source>Selection dropped.</source>
        <translation>Sélection annulée.</translation>
    </message>
    <message>
        <source>No ball selected: choose a ball first.</source>
        <translation>Aucune bille sélectionnée&#xa0;: choisissez d’abord une bille.</translation>
    </message>
    <message>
        <source>Points %1, best %2.</source>
        <translation>Points&#xa0;: %1, record&#xa0;: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%d points</source>
        <translation>
            <numerusform>%d point</numerusform>
            <numerusform>%d points</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CHelpWindow</name>
    <message>
        <source>Pebrix Help</source>
        <translation>Aide de Pebrix</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>Puzzle game</source>
        <translation>Jeu de réflexion</translation>
    </message>
    <message>
        <source>Move coloured balls into lines of four or more</source>
        <translation>Alignez des billes de couleur par quatre ou plus</translation>
    </message>
    <message>
        <source>puzzle;balls;lines;colors;board;</source>
        <translation>casse-tête;réflexion;billes;alignements;couleurs;plateau;</translation>
    </message>
    <message>
        <source>Pebrix is a puzzle of coloured balls on an 8 × 8 board. Select a ball with a click, then click an empty cell it can reach through empty cells: it moves there. Four or more balls of one colour in a row, column or diagonal vanish and score points.</source>
        <translation>Pebrix est un jeu de réflexion avec des billes de couleur sur un plateau de 8 × 8 cases. Choisissez une bille d’un clic, puis cliquez sur une case vide qu’elle peut atteindre par des cases vides&#xa0;: elle s’y rend. Quatre billes ou plus d’une même couleur alignées sur une ligne, une colonne ou une diagonale disparaissent et rapportent des points.</translation>
    </message>
    <message>
        <source>After every move three announced balls drop onto the board, and the game ends when the board is nearly full. Every move can be taken back. Seven ball sets, four backgrounds and five panel colours are there to choose from.</source>
        <translation>Après chaque coup, trois billes annoncées tombent sur le plateau, et la partie se termine quand le plateau est presque plein. Chaque coup peut être annulé. Sept jeux de billes, quatre fonds et cinq couleurs de panneau sont au choix.</translation>
    </message>
    <message>
        <source>A game in progress with the Snow balls on the blue background</source>
        <translation>Une partie en cours avec les billes «&#xa0;Neige&#xa0;» sur le fond bleu</translation>
    </message>
    <message>
        <source>The Stones ball set on grass</source>
        <translation>Le jeu de billes «&#xa0;Pierres&#xa0;» sur l’herbe</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message numerus="yes">
        <source>You have %d points</source>
        <translation>
            <numerusform>Vous avez %d point</numerusform>
            <numerusform>Vous avez %d points</numerusform>
        </translation>
    </message>
    <message>
        <source>Pebrix Version 1.67</source>
        <translation>Pebrix version 1.67</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Visit home page</source>
        <translation>Visiter le site web</translation>
    </message>
    <message>
        <source>It is new BEST result, enter your name, please.</source>
        <translation>Nouveau record&#xa0;! Entrez votre nom, s’il vous plaît.</translation>
    </message>
    <message>
        <source>About Pebrix</source>
        <translation>À propos de Pebrix</translation>
    </message>
    <message>
        <source>Game Over.</source>
        <translation>Partie terminée</translation>
    </message>
    <message>
        <source>Best results.</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Best Results</source>
        <translation>Meilleurs scores</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message numerus="yes">
        <source>Results waiting to be stored: %d</source>
        <translation>
            <numerusform>%d score en attente d’enregistrement</numerusform>
            <numerusform>%d scores en attente d’enregistrement</numerusform>
        </translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Le disque est plein.</translation>
    </message>
    <message>
        <source>The history cannot be written here.</source>
        <translation>L’historique ne peut pas être écrit ici.</translation>
    </message>
    <message>
        <source>Another running Pebrix is writing the history.</source>
        <translation>Un autre Pebrix en cours écrit l’historique.</translation>
    </message>
    <message>
        <source>The history cannot be opened.</source>
        <translation>L’historique ne peut pas être ouvert.</translation>
    </message>
    <message>
        <source>Clear Best Results</source>
        <translation>Effacer les meilleurs scores</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Clear…</source>
        <translation>Effacer…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Remove every result from the table of best results?</source>
        <translation>Effacer tous les résultats du tableau des meilleurs scores&#xa0;?</translation>
    </message>
    <message>
        <source>Game %d</source>
        <translation>Partie %d</translation>
    </message>
    <message numerus="yes">
        <source>Pebrix, game %1: %2 points</source>
        <translation>
            <numerusform>Pebrix, partie %1&#xa0;: %2 point</numerusform>
            <numerusform>Pebrix, partie %1&#xa0;: %2 points</numerusform>
        </translation>
    </message>
    <message>
        <source>Please enter a whole number from 1 to 999999999.</source>
        <translation>Veuillez saisir un nombre entier de 1 à 999999999.</translation>
    </message>
    <message>
        <source>Rank	Name	Points	Date	Game</source>
        <translation>Rang	Nom	Points	Date	Partie</translation>
    </message>
    <message>
        <source>Game number (1 to 999999999):</source>
        <translation>Numéro de partie (1 à 999999999)&#xa0;:</translation>
    </message>
    <message>
        <source>Play Game Number</source>
        <translation>Jouer la partie numéro</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>Scores</translation>
    </message>
    <message>
        <source>Date	Points	Moves	Game</source>
        <translation>Date	Points	Coups	Partie</translation>
    </message>
    <message>
        <source>Clear History…</source>
        <translation>Effacer l’historique…</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Effacer l’historique</translation>
    </message>
    <message>
        <source>Remove every game from the history? This cannot be undone.</source>
        <translation>Supprimer toutes les parties de l’historique ? Cette action est irréversible.</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Revoir</translation>
    </message>
</context>
<context>
    <name>Home</name>
    <message>
        <source>Pebrix – home page</source>
        <extracomment>The title of the site&apos;s home page (the browser&apos;s tab shows it).</extracomment>
        <translation>Pebrix – Site web</translation>
    </message>
    <message>
        <source>Pebrix is a puzzle of coloured balls on an 8 × 8 board. Move a ball to any empty cell it can reach; line up four or more balls of one colour in a row, a column or a diagonal and they vanish and score. After every move that scores nothing, new balls arrive. The game ends when the board is full.</source>
        <extracomment>The home page&apos;s first paragraph: what the game is.</extracomment>
        <translation>Pebrix est un casse-tête de billes de couleur sur un plateau de 8 × 8 cases. Déplacez une bille vers n’importe quelle case libre qu’elle peut atteindre ; alignez quatre billes ou plus d’une même couleur sur une ligne, une colonne ou une diagonale : elles disparaissent et rapportent des points. Après chaque coup qui ne rapporte rien, de nouvelles billes arrivent. La partie se termine quand le plateau est plein.</translation>
    </message>
    <message>
        <source>It plays in the browser, on phones and offline, and installs as an app from the browser&apos;s menu. There is a desktop version for Linux too.</source>
        <extracomment>The home page&apos;s second paragraph.</extracomment>
        <translation>Il se joue dans le navigateur, sur téléphone et hors connexion, et s’installe comme une application depuis le menu du navigateur. Il existe aussi une version de bureau pour Linux.</translation>
    </message>
    <message>
        <source>Play Pebrix</source>
        <extracomment>The home page&apos;s link to the game.</extracomment>
        <translation>Jouer à Pebrix</translation>
    </message>
    <message>
        <source>Play today&apos;s game</source>
        <extracomment>The home page&apos;s link to the numbered game of the day (Today&apos;s Game).</extracomment>
        <translation>Jouer la partie du jour</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>The home page&apos;s link to the help page.</extracomment>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Today&apos;s game</source>
        <extracomment>A heading of the home page: the numbered game of the day (Today&apos;s Game).</extracomment>
        <translation>Partie du jour</translation>
    </message>
    <message>
        <source>Every day has a numbered game of its own, the same balls for everybody who plays it:</source>
        <extracomment>Before the link to the numbered game of the day.</extracomment>
        <translation>Chaque jour a sa propre partie numérotée, avec les mêmes billes pour tous ceux qui la jouent :</translation>
    </message>
    <message>
        <source>Game %1</source>
        <extracomment>The link to the numbered game of the day; %1 is its number (the date, as 20261218).</extracomment>
        <translation>Partie %1</translation>
    </message>
    <message>
        <source>Compare your points with your friends&apos;.</source>
        <extracomment>After the link to the numbered game of the day.</extracomment>
        <translation>Comparez vos points avec ceux de vos amis.</translation>
    </message>
    <message>
        <source>Licence</source>
        <extracomment>A heading of the home page, above the licence&apos;s text (which stays in English).</extracomment>
        <translation>Licence</translation>
    </message>
    <message>
        <source>Pebrix is free software under the MIT licence:</source>
        <extracomment>Before the licence&apos;s text.</extracomment>
        <translation>Pebrix est un logiciel libre sous licence MIT :</translation>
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
        <translation>Maj</translation>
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
        <translation>&amp;Nouveau	Ctrl+N</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>&amp;Couleurs</translation>
    </message>
    <message>
        <source>Primeval art</source>
        <translation>&amp;Art préhistorique</translation>
    </message>
    <message>
        <source>Stones</source>
        <translation>&amp;Pierres</translation>
    </message>
    <message>
        <source>Flowers</source>
        <translation>&amp;Fleurs</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>&amp;Neige</translation>
    </message>
    <message>
        <source>Fresh flowers</source>
        <translation>Fleurs f&amp;raîches</translation>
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
        <translation>&amp;Herbe</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>&amp;Bleu</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>&amp;Orange</translation>
    </message>
    <message>
        <source>Light Blue</source>
        <translation>&amp;Bleu clair</translation>
    </message>
    <message>
        <source>Dark Blue</source>
        <translation>Bleu &amp;foncé</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>&amp;Vert</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>&amp;Rose</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>&amp;Animation</translation>
    </message>
    <message>
        <source>Show Next</source>
        <translation>Afficher les &amp;prochaines billes</translation>
    </message>
    <message>
        <source>Select Tiles</source>
        <translation>&amp;Choisir les billes</translation>
    </message>
    <message>
        <source>Back Picture</source>
        <translation>&amp;Image de fond</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>&amp;Son</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>Choisir la co&amp;uleur</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>&amp;Taille</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>&amp;Automatique</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>&amp;100&#xa0;%</translation>
    </message>
    <message>
        <source>200%</source>
        <translation>&amp;200&#xa0;%</translation>
    </message>
    <message>
        <source>300%</source>
        <translation>&amp;300&#xa0;%</translation>
    </message>
    <message>
        <source>&amp;About Pebrix...</source>
        <translation>À &amp;propos de Pebrix...</translation>
    </message>
    <message>
        <source>Home page</source>
        <translation>&amp;Site web</translation>
    </message>
    <message>
        <source>Help	F1</source>
        <translation>&amp;Aide	F1</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Animate Moves</source>
        <translation>Animer les &amp;déplacements</translation>
    </message>
    <message>
        <source>Best Results...</source>
        <translation>&amp;Meilleurs scores...</translation>
    </message>
    <message>
        <source>Continue Last Game</source>
        <translation>&amp;Reprendre la dernière partie au lancement</translation>
    </message>
    <message>
        <source>Show Reachable Cells</source>
        <translation>Afficher les cas&amp;es accessibles</translation>
    </message>
    <message>
        <source>Play Game Number...</source>
        <translation>&amp;Jouer la partie numéro...</translation>
    </message>
    <message>
        <source>Today&apos;s Game</source>
        <translation>&amp;Partie du jour</translation>
    </message>
    <message>
        <source>Hint	H</source>
        <translation>&amp;Indice	H</translation>
    </message>
    <message>
        <source>&amp;Watch the Computer Play</source>
        <translation>Regarder jouer l’&amp;ordinateur</translation>
    </message>
    <message>
        <source>Statistics...</source>
        <translation>&amp;Statistiques...</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Failed to launch help.</source>
        <translation>Impossible d’ouvrir l’aide.</translation>
    </message>
    <message>
        <source>The history of your games was damaged. It was set aside, and a new one was started.</source>
        <translation>L’historique de vos parties était endommagé. Il a été mis de côté et un nouveau a été commencé.</translation>
    </message>
    <message numerus="yes">
        <source>Games that could not be stored in the history and are lost: %d</source>
        <translation>
            <numerusform>%d partie n’a pas pu être enregistrée dans l’historique et est perdue</numerusform>
            <numerusform>%d parties n’ont pas pu être enregistrées dans l’historique et sont perdues</numerusform>
        </translation>
    </message>
    <message>
        <source>The address asks for a game number that does not exist (numbers run from 1 to 999999999). An ordinary game starts instead.</source>
        <translation>L’adresse demande un numéro de partie qui n’existe pas (les numéros vont de 1 à 999999999). Une partie ordinaire commence à la place.</translation>
    </message>
    <message>
        <source>This game cannot be replayed: its moves were not kept.</source>
        <translation>Impossible de revoir cette partie : ses coups n’ont pas été conservés.</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Help</source>
        <extracomment>The caption and name of the window that shows the help page over the game.</extracomment>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Pebrix has ended.</source>
        <extracomment>Shown when the game was ended (File &gt; Exit) in a browser tab that cannot close.</extracomment>
        <translation>Pebrix s’est arrêté.</translation>
    </message>
    <message>
        <source>Play again</source>
        <extracomment>The button below &quot;Pebrix has ended.&quot;: loads the game again.</extracomment>
        <translation>Rejouer</translation>
    </message>
    <message>
        <source>Copy</source>
        <extracomment>The button that copies the line a finished numbered game offers to pass on.</extracomment>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Your result to pass on</source>
        <extracomment>For screen readers: the name of the field holding that line.</extracomment>
        <translation>Votre résultat à partager</translation>
    </message>
    <message>
        <source>Menu</source>
        <extracomment>For screen readers: the name of the menu bar.</extracomment>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Pebrix board</source>
        <extracomment>For screen readers: the name of the picture of the game (board and panel).</extracomment>
        <translation>Plateau de Pebrix</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>NEW</source>
        <extracomment>The new-game button at the top of the side panel: capitals, short (the button is 144 pixels wide at 20 pixels a letter height).</extracomment>
        <translation>NOUVEAU</translation>
    </message>
    <message>
        <source>UnDo</source>
        <extracomment>The button below the new-game button that takes the last move back: one short word.</extracomment>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Points:</source>
        <extracomment>The label above the field that shows the score, with its colon as the language writes it.</extracomment>
        <translation>Points&#xa0;:</translation>
    </message>
    <message>
        <source>Best:</source>
        <extracomment>The label above the field that shows the best result so far, with its colon.</extracomment>
        <translation>Record&#xa0;:</translation>
    </message>
    <message>
        <source>Get more
games!</source>
        <extracomment>The large button at the bottom of the side panel that opens the home page with more games: two short lines, separated by the line break.</extracomment>
        <translation>Plus de
jeux&#xa0;!</translation>
    </message>
</context>
<context>
    <name>Question</name>
    <message numerus="yes">
        <source>Start a new game? This one (%1 points) will end.</source>
        <translation>
            <numerusform>Commencer une nouvelle partie ? Celle-ci (%1 point) prendra fin.</numerusform>
            <numerusform>Commencer une nouvelle partie ? Celle-ci (%1 points) prendra fin.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Replay</name>
    <message>
        <source>%1 – replay, step %2 of %3</source>
        <translation>%1 – revoir, étape %2 sur %3</translation>
    </message>
    <message>
        <source>First step</source>
        <extracomment>The replay&apos;s button (under the game on the page) that shows the first position.</extracomment>
        <translation>Première étape</translation>
    </message>
    <message>
        <source>Previous step</source>
        <extracomment>The replay&apos;s button that steps back one turn.</extracomment>
        <translation>Étape précédente</translation>
    </message>
    <message>
        <source>Play</source>
        <extracomment>The replay&apos;s button that plays the replay on, a turn at a time.</extracomment>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Next step</source>
        <extracomment>The replay&apos;s button that steps on one turn.</extracomment>
        <translation>Étape suivante</translation>
    </message>
    <message>
        <source>Last step</source>
        <extracomment>The replay&apos;s button that shows the last position.</extracomment>
        <translation>Dernière étape</translation>
    </message>
    <message>
        <source>End replay</source>
        <extracomment>The replay&apos;s button that ends the replay and gives back the game in progress.</extracomment>
        <translation>Arrêter de revoir</translation>
    </message>
    <message>
        <source>Share the replay&apos;s link</source>
        <extracomment>The replay&apos;s button that passes on a link to the numbered game replayed (the system&apos;s share sheet, else the link copied and shown below the game).</extracomment>
        <translation>Partager le lien pour revoir la partie</translation>
    </message>
    <message>
        <source>The replay&apos;s link to pass on</source>
        <extracomment>For screen readers: the name of the field below the game that holds that link.</extracomment>
        <translation>Lien pour revoir la partie, à partager</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>Games played: %1</source>
        <translation>Parties jouées : %1</translation>
    </message>
    <message>
        <source>Games ended: %1</source>
        <translation>Parties terminées : %1</translation>
    </message>
    <message>
        <source>Mean score: %1</source>
        <translation>Score moyen : %1</translation>
    </message>
    <message>
        <source>Median score: %1</source>
        <translation>Score médian : %1</translation>
    </message>
    <message>
        <source>Best score: %1</source>
        <translation>Meilleur score : %1</translation>
    </message>
    <message>
        <source>Mean moves: %1</source>
        <translation>Coups en moyenne : %1</translation>
    </message>
    <message>
        <source>Today&apos;s Game %1: score %2</source>
        <translation>Partie du jour %1 : score %2</translation>
    </message>
    <message>
        <source>Today&apos;s Game %1: not played yet</source>
        <translation>Partie du jour %1 : pas encore jouée</translation>
    </message>
    <message>
        <source>Current daily streak: %1</source>
        <translation>Série actuelle (jours) : %1</translation>
    </message>
    <message>
        <source>Longest daily streak: %1</source>
        <translation>Plus longue série (jours) : %1</translation>
    </message>
    <message>
        <source>Scores (* the last game): %1</source>
        <translation>Scores (* la dernière partie) : %1</translation>
    </message>
    <message>
        <source>Last scores: %1</source>
        <translation>Derniers scores : %1</translation>
    </message>
</context>
<context>
    <name>Tabs</name>
    <message>
        <source>Pebrix is open in another tab.</source>
        <extracomment>Shown in a second browser tab of the game while the first one plays it, above the button that takes the game over.</extracomment>
        <translation>Pebrix est ouvert dans un autre onglet.</translation>
    </message>
    <message>
        <source>Pebrix is now played in another tab.</source>
        <extracomment>Shown in a browser tab whose game another tab has taken over, above the button that takes it back.</extracomment>
        <translation>Pebrix se joue maintenant dans un autre onglet.</translation>
    </message>
    <message>
        <source>Play here</source>
        <extracomment>The button that takes the game over from the other browser tab and plays it in this one.</extracomment>
        <translation>Jouer ici</translation>
    </message>
</context>
</TS>
