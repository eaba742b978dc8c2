namespace CorvaneGames::Pellmark { int LayerAnchor() { return 0; } }
