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
        <translation>Ligne %1, colonne %2 : %3</translation>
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
        <translation>%1, %2 à venir</translation>
    </message>
    <message>
        <source>%1, reachable</source>
        <translation>%1, accessible</translation>
    </message>
    <message>
        <source>Moved %1 to row %2, column %3.</source>
        <translation>Déplacement : %1 en ligne %2, colonne %3.</translation>
    </message>
    <message>
        <source>Line of %1 removed: %2.</source>
        <translation>Ligne de %1 retirée : %2.</translation>
    </message>
    <message>
        <source>%1 points, score %2.</source>
        <translation>%1 points, score %2.</translation>
    </message>
    <message>
        <source>New balls: %1.</source>
        <translation>Nouvelles boules : %1.</translation>
    </message>
    <message>
        <source>%1 at row %2, column %3</source>
        <translation>%1 en ligne %2, colonne %3</translation>
    </message>
    <message>
        <source>; </source>
        <translation> ; </translation>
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
    <message>
        <source>Game over, %1 points.</source>
        <translation>Partie terminée, %1 points.</translation>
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
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Home page</source>
        <translation>Page d’accueil</translation>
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
        <translation>casse-tête;réflexion;billes;lignes;couleurs;plateau;</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>You have %d points</source>
        <translation>Vous avez %d points</translation>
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
        <translation>Nouveau MEILLEUR score&#xa0;! Entrez votre nom, s’il vous plaît.</translation>
    </message>
    <message>
        <source>About Pebrix</source>
        <translation>À propos de Pebrix</translation>
    </message>
    <message>
        <source>Game Over.</source>
        <translation>Partie terminée.</translation>
    </message>
    <message>
        <source>Best results.</source>
        <translation>Meilleur score.</translation>
    </message>
    <message>
        <source>Best Results</source>
        <translation>Meilleurs scores</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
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
        <source>Rank	Name	Points	Date</source>
        <translation>Rang	Nom	Points	Date</translation>
    </message>
    <message>
        <source>Remove every result from the table of best results?</source>
        <translation>Retirer tous les résultats du tableau des meilleurs scores ?</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;New	Ctrl+N</source>
        <translation>&amp;Nouvelle partie	Ctrl+N</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Couleurs</translation>
    </message>
    <message>
        <source>Primeval art</source>
        <translation>Art préhistorique</translation>
    </message>
    <message>
        <source>Stones</source>
        <translation>Pierres</translation>
    </message>
    <message>
        <source>Flowers</source>
        <translation>Fleurs</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>Neige</translation>
    </message>
    <message>
        <source>Fresh flowers</source>
        <translation>Fleurs fraîches</translation>
    </message>
    <message>
        <source>Colorful</source>
        <translation>Multicolore</translation>
    </message>
    <message>
        <source>Standart</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Grass</source>
        <translation>Herbe</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Light Blue</source>
        <translation>Bleu clair</translation>
    </message>
    <message>
        <source>Dark Blue</source>
        <translation>Bleu foncé</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Rose</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Animation</translation>
    </message>
    <message>
        <source>Show Next</source>
        <translation>Afficher les suivantes</translation>
    </message>
    <message>
        <source>Select Tiles</source>
        <translation>Choisir les billes</translation>
    </message>
    <message>
        <source>Back Picture</source>
        <translation>Image de fond</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>Choisir la couleur</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatique</translation>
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
        <translation>À &amp;propos de Pebrix...</translation>
    </message>
    <message>
        <source>Home page</source>
        <translation>Site web</translation>
    </message>
    <message>
        <source>Help	F1</source>
        <translation>Aide	F1</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Animate Moves</source>
        <translation>Animer les déplacements</translation>
    </message>
    <message>
        <source>Best Results...</source>
        <translation>Meilleurs scores...</translation>
    </message>
    <message>
        <source>Continue Last Game</source>
        <translation>Reprendre la dernière partie</translation>
    </message>
    <message>
        <source>Show Reachable Cells</source>
        <translation>Afficher les cases accessibles</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Failed to launch help.</source>
        <translation>Impossible d’ouvrir l’aide.</translation>
    </message>
</context>
</TS>
