// Lanterns: catch the falling lanterns in the basket for thirty seconds. The pointer or the arrow keys move it; a
// dark stone costs a life, and three lost lives end the round early.
'use strict';

var W = 400, H = 300, TOP = 30, BASKET_W = 64, BASKET_Y = H - 28, ROUND_MS = 30000, STEP_MS = 40;

function Lanterns() {
  this.host = null;
  this.start = null;
}

Lanterns.prototype.Init = function (host, start, onReady) {
  this.host = host;
  this.start = start;
  var saved = host.GetAppOptions(start.id);
  this.best = saved && saved.best ? saved.best : 0;
  this.t = function (text) { return host.Translate(null, text); };
  this.drawFrame();
  this.showTitle();
  var self = this;
  screen.on('pointermove', function (e) { self.basketTo(e.x); });
  screen.on('pointerdown', function (e) { self.press(e.x, e.y); });
  screen.on('pointerup', function (e) { self.release(e.x, e.y); });
  screen.on('keydown', function (e) { self.key(e.code); });
  onReady();
};

Lanterns.prototype.drawFrame = function () {
  screen.rect(0, 0, W, H, { fill: 0x0B1630 });
  screen.rect(0, 0, W, TOP, { fill: 0x3A2A14 });
  screen.text(8, 6, this.t('Фонарики'), { size: 14, color: 0xFFE794, bold: true });
  this.scoreText = screen.text(150, 7, '', { size: 12, color: 0xFFFFFF });
  this.minimize = screen.rect(W - 56, 6, 20, 18, { fill: 0x6B5533, line: 0xFFE794 });
  screen.text(W - 51, 3, '_', { size: 12, color: 0xFFE794, bold: true });
  this.close = screen.rect(W - 28, 6, 20, 18, { fill: 0x6B2323, line: 0xFFE794 });
  screen.text(W - 23, 6, 'x', { size: 12, color: 0xFFE794, bold: true });
  for (var i = 0; i < 40; ++i) {
    screen.circle((i * 97) % W, TOP + ((i * 53) % (H - TOP - 40)), 1 + (i % 2), { fill: 0xFFFFFF, alpha: 0.5 });
  }
  this.basket = screen.rect((W - BASKET_W) / 2, BASKET_Y, BASKET_W, 16, { fill: 0xB07A3A, line: 0xFFE794, radius: 4 });
};

Lanterns.prototype.showTitle = function () {
  this.playing = false;
  this.layer = [
    screen.rect(70, 90, 260, 130, { fill: 0x1E2A4A, line: 0xFFE794, radius: 8 }),
    screen.text(90, 100, this.t('Ловите фонарики корзиной, стрелками или мышью. Тёмные камни отнимают жизнь.'),
                { size: 12, color: 0xFFFFFF, width: 220 }),
    screen.text(90, 160, this.t('Лучший счёт') + ': ' + this.best, { size: 12, color: 0xFFE794 }),
    this.playButton = screen.rect(150, 185, 100, 26, { fill: 0x2F6B2F, line: 0xFFE794, radius: 5 }),
    screen.text(175, 189, this.t('Играть'), { size: 13, color: 0xFFFFFF, bold: true })
  ];
  this.updateScore();
};

Lanterns.prototype.clearLayer = function () {
  (this.layer || []).forEach(function (node) { screen.remove(node); });
  this.layer = [];
};

Lanterns.prototype.begin = function () {
  this.clearLayer();
  this.playing = true;
  this.score = 0;
  this.lives = 3;
  this.began = screen.now();
  // Each round draws from a sequence of its own that starts at the time it began, so that a round on the tests'
  // fixed clock falls the same way every time.
  this.seed = Math.floor(this.began) | 0;
  this.falling = [];
  var self = this;
  this.tick = screen.every(STEP_MS, function () { self.step(); });
  this.spawn = screen.every(700, function () { self.drop(); });
  this.updateScore();
};

Lanterns.prototype.random = function () {
  var t = (this.seed = (this.seed + 0x6d2b79f5) | 0);
  t = Math.imul(t ^ (t >>> 15), t | 1);
  t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
  return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
};

Lanterns.prototype.drop = function () {
  var x = 20 + Math.floor(this.random() * (W - 40));
  var stone = this.random() < 0.25;
  var node = stone ? screen.circle(x, TOP, 9, { fill: 0x2B2B2B, line: 0x777777 })
                   : screen.circle(x, TOP, 8, { fill: 0xFFB23A, line: 0xFFF2A0 });
  this.falling.push({ node: node, x: x, y: TOP, speed: 2 + this.random() * 2.5, stone: stone });
};

Lanterns.prototype.step = function () {
  var left = this.basketX();
  var keep = [];
  for (var i = 0; i < this.falling.length; ++i) {
    var f = this.falling[i];
    f.y += f.speed;
    var caught = f.y >= BASKET_Y - 6 && f.y <= BASKET_Y + 10 && f.x >= left - 6 && f.x <= left + BASKET_W + 6;
    if (caught) {
      if (f.stone) --this.lives; else this.score += 10;
      screen.remove(f.node);
    } else if (f.y > H) {
      screen.remove(f.node);
    } else {
      screen.move(f.node, f.x, f.y);
      keep.push(f);
    }
  }
  this.falling = keep;
  this.updateScore();
  if (this.lives <= 0 || screen.now() - this.began >= ROUND_MS) this.end();
};

Lanterns.prototype.end = function () {
  screen.cancel(this.tick);
  screen.cancel(this.spawn);
  this.falling.forEach(function (f) { screen.remove(f.node); });
  this.falling = [];
  this.playing = false;
  var seconds = Math.round((screen.now() - this.began) / 1000);
  if (this.score > this.best) {
    this.best = this.score;
    if (this.host.IsNeedSave()) this.host.SetAppOptions(this.start.id, { best: this.best });
  }
  this.updateScore();
  this.host.CloseSession(this.start.id, { s: this.score, sid: this.start.sid, l: seconds });
  this.host.Log(this.start.id, 'round over: ' + this.score);
  this.layer = [
    screen.rect(70, 90, 260, 130, { fill: 0x1E2A4A, line: 0xFFE794, radius: 8 }),
    screen.text(90, 105, this.t('Раунд окончен'), { size: 14, color: 0xFFE794, bold: true }),
    screen.text(90, 132, this.t('Счёт') + ': ' + this.score + '   ' + this.t('Лучший счёт') + ': ' + this.best,
                { size: 12, color: 0xFFFFFF }),
    this.playButton = screen.rect(150, 185, 100, 26, { fill: 0x2F6B2F, line: 0xFFE794, radius: 5 }),
    screen.text(165, 189, this.t('Ещё раз'), { size: 13, color: 0xFFFFFF, bold: true })
  ];
};

Lanterns.prototype.updateScore = function () {
  var text = this.t('Лучший счёт') + ': ' + this.best;
  if (this.playing) {
    var left = Math.max(0, Math.ceil((ROUND_MS - (screen.now() - this.began)) / 1000));
    text = this.t('Счёт') + ': ' + this.score + '   ' + this.t('Жизни') + ': ' + this.lives + '   ' + left + ' c';
  }
  if (text !== this.shown) screen.setText(this.scoreText, text);
  this.shown = text;
};

Lanterns.prototype.basketX = function () { return this.x === undefined ? (W - BASKET_W) / 2 : this.x; };

Lanterns.prototype.basketTo = function (x) {
  this.x = Math.max(0, Math.min(W - BASKET_W, x - BASKET_W / 2));
  screen.move(this.basket, this.x, BASKET_Y);
};

Lanterns.prototype.key = function (code) {
  if (code === 37) this.basketTo(this.basketX() + BASKET_W / 2 - 24);
  if (code === 39) this.basketTo(this.basketX() + BASKET_W / 2 + 24);
  if ((code === 13 || code === 32) && !this.playing) this.begin();
};

Lanterns.prototype.press = function (x, y) {
  if (y < TOP) return;
  if (!this.playing && x >= 150 && x < 250 && y >= 185 && y < 211) this.begin();
  else this.basketTo(x);
};

// The title's buttons act when the button is let go, as the client's own do: had the window gone on the press, the
// release would land on whatever lay beneath it, such as the list's "Играть", and start the game again.
Lanterns.prototype.release = function (x, y) {
  if (y >= TOP) return;
  if (x >= W - 56 && x < W - 36) this.host.Minimize(this.start.id);
  if (x >= W - 28 && x < W - 8) this.host.Close(this.start.id, false);
};

exports.Lanterns = Lanterns;
