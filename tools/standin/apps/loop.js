// A game that never finishes its Init: the client must stop it and go on.
function Loop() {}

Loop.prototype.Init = function (host, start, onReady) {
  for (;;) {}
};

exports.Loop = Loop;
