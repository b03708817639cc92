// Targets: press each ring before it fades. Twenty rings make a round.
'use strict';

var W = 360, H = 260, TOP = 30, RINGS = 20, LIFE_MS = 1400;

function Targets() {}

Targets.prototype.Init = function (host, start, onReady) {
  var self = this;
  this.host = host;
  this.start = start;
  screen.rect(0, 0, W, H, { fill: 0x2A1A10 });
  screen.rect(0, 0, W, TOP, { fill: 0x4A2F18 });
  screen.text(8, 6, 'Мишени', { size: 14, color: 0xFFE794, bold: true });
  this.info = screen.text(120, 7, '', { size: 12, color: 0xFFFFFF });
  screen.rect(W - 28, 6, 20, 18, { fill: 0x6B2323, line: 0xFFE794 });
  screen.text(W - 23, 6, 'x', { size: 12, color: 0xFFE794, bold: true });
  screen.on('pointerdown', function (e) { self.press(e.x, e.y); });
  this.begin();
  onReady();
};

Targets.prototype.begin = function () {
  this.hits = 0;
  this.shown = 0;
  this.began = screen.now();
  this.next();
};

Targets.prototype.next = function () {
  var self = this;
  if (this.ring) screen.remove(this.ring);
  this.ring = null;
  if (this.shown >= RINGS) return this.end();
  ++this.shown;
  this.x = 30 + Math.floor(Math.random() * (W - 60));
  this.y = TOP + 30 + Math.floor(Math.random() * (H - TOP - 60));
  this.ring = screen.circle(this.x, this.y, 18, { fill: 0xC0392B, line: 0xFFFFFF, lineWidth: 3 });
  screen.setText(this.info, this.host.Translate(null, 'Попаданий') + ': ' + this.hits + ' / ' + this.shown);
  this.timer = screen.after(LIFE_MS, function () { self.next(); });
};

Targets.prototype.press = function (x, y) {
  if (y < TOP) {
    if (x >= W - 28 && x < W - 8) this.host.Close(this.start.id, false);
    return;
  }
  if (!this.ring) return this.begin();
  var dx = x - this.x, dy = y - this.y;
  if (dx * dx + dy * dy <= 20 * 20) {
    ++this.hits;
    screen.cancel(this.timer);
    this.next();
  }
};

Targets.prototype.end = function () {
  var seconds = Math.round((screen.now() - this.began) / 1000);
  this.host.CloseSession(this.start.id, { s: this.hits * 5, sid: this.start.sid, l: seconds });
  screen.setText(this.info, this.host.Translate(null, 'Попаданий') + ': ' + this.hits + ' / ' + RINGS + '. ' +
                 this.host.Translate(null, 'Нажмите, чтобы сыграть ещё'));
};

exports.Targets = Targets;
