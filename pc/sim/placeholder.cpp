// The simulated PC; pieces follow in files of their own.
