// Lets a layer exist before it has sources.
