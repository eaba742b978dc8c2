namespace Game { int LayerAnchor() { return 0; } }
