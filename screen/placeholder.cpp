// The screen library; each Part of it has a file of its own here.
