namespace Sdk { int LayerAnchor() { return 0; } }
