"""The seven ball strips: ten 35 x 35 opaque tiles side by side.

Cells 0..5 are the playing colours, in the same order in every set: red,
blue, purple, teal, green, orange (a set may shift the hues to suit its
theme). Each of them also carries its own shape or symbol, so that the six
can be told apart without colour.

Every strip is also drawn at k times the size for the larger frames: the
same drawing, its vector parts drawn at that size and its noise drawn from
the same random numbers as at scale 1, then enlarged smoothly.

One module per set, each with `make(k)`: the strip at scale k as an RGB float
array. The catalogue (tools/assets/catalogue.csv) names the module of every
strip with its number and stored format.
"""
