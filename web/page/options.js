'use strict';
// The `brawl play` options a page address may carry, turned into the program's arguments:
// `?autopilot&seed=3&open=Screen_Shop` -> play --autopilot --seed 3 --open Screen_Shop.
// The program checks the values as it checks its command line; this only keeps out the options
// that make no sense in a page (files to write, a window size).
(function (root) {
  const FLAGS = ['autopilot', 'stats'];
  const VALUES = ['seed', 'open', 'seconds'];

  // Returns { args } for the program, or { error } naming what the address got wrong.
  function argsFromQuery(search) {
    const params = new URLSearchParams(search);
    const before = [];
    const play = [];
    for (const [key, value] of params) {
      if (FLAGS.includes(key)) {
        if (value !== '') return { error: `the address option '${key}' takes no value` };
        play.push('--' + key);
      } else if (VALUES.includes(key)) {
        if (value === '') return { error: `the address option '${key}' takes a value, e.g. ${key}=…` };
        play.push('--' + key, value);
      } else if (key === 'set') {
        if (value === '') return { error: "the address option 'set' takes Group.Field=VALUE" };
        before.push('--set', value);
      } else {
        return {
          error: `the page does not take '${key}'; it takes ${FLAGS.concat(VALUES, ['set']).join(', ')}`,
        };
      }
    }
    return { args: before.concat(['play'], play) };
  }

  const api = { argsFromQuery };
  if (typeof module !== 'undefined' && module.exports) module.exports = api;
  else root.BrawlOptions = api;
})(this);
