<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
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
        <source>Remove every result from the table of best results?</source>
        <translation>Retirer tous les résultats du tableau des meilleurs scores&#xa0;?</translation>
    </message>
    <message>
        <source>Game %d</source>
        <translation>Partie %d</translation>
    </message>
    <message>
        <source>Pebrix, game %1: %2 points</source>
        <translation>Pebrix, partie %1&#xa0;: %2 points</translation>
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
    <message>
        <source>Play Game Number...</source>
        <translation>Jouer la partie numéro...</translation>
    </message>
    <message>
        <source>Today&apos;s Game</source>
        <translation>Partie du jour</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Failed to launch help.</source>
        <translation>Impossible d’ouvrir l’aide.</translation>
    </message>
    <message>
        <source>The address asks for a game number that does not exist (numbers run from 1 to 999999999). An ordinary game starts instead.</source>
        <translation>L’adresse demande un numéro de partie qui n’existe pas (les numéros vont de 1 à 999999999). Une partie ordinaire commence à la place.</translation>
    </message>
</context>
</TS>
