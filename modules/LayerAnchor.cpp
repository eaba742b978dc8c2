namespace CorvaneGames { int ModulesLayerAnchor() { return 0; } }
