// The shared state of a run lives in the controller's static fields (quillaby.cpp).
