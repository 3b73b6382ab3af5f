<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Accessible</name>
    <message numerus="yes">
        <source>Line of %1 removed: %2.</source>
        <translation>
            <numerusform>Line of %1 removed: %2.</numerusform>
            <numerusform>Line of %1 removed: %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 points, score %2.</source>
        <translation>
            <numerusform>%1 point, score %2.</numerusform>
            <numerusform>%1 points, score %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Game over, %1 points.</source>
        <translation>
            <numerusform>Game over, %1 point.</numerusform>
            <numerusform>Game over, %1 points.</numerusform>
        </translation>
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
    <name>Dialog</name>
    <message numerus="yes">
        <source>You have %d points</source>
        <translation>
            <numerusform>You have %d points</numerusform>
            <numerusform>You have %d points</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Pebrix, game %1: %2 points</source>
        <translation>
            <numerusform>Pebrix, game %1: %2 point</numerusform>
            <numerusform>Pebrix, game %1: %2 points</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Results waiting to be stored: %d</source>
        <translation>
            <numerusform>Results waiting to be stored: %d</numerusform>
            <numerusform>Results waiting to be stored: %d</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message numerus="yes">
        <source>Games that could not be stored in the history and are lost: %d</source>
        <translation>
            <numerusform>%d game could not be stored in the history and is lost</numerusform>
            <numerusform>%d games could not be stored in the history and are lost</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Question</name>
    <message numerus="yes">
        <source>Start a new game? This one (%1 points) will end.</source>
        <translation>
            <numerusform>Start a new game? This one (%1 point) will end.</numerusform>
            <numerusform>Start a new game? This one (%1 points) will end.</numerusform>
        </translation>
    </message>
</context>
</TS>
