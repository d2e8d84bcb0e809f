// The address's options become the program's arguments; what a page cannot take is refused.
const test = require('node:test');
const assert = require('node:assert');
const { argsFromQuery } = require('../page/options.js');

test('address options become play arguments', () => {
  const cases = [
    ['', ['play']],
    ['?autopilot&seed=3', ['play', '--autopilot', '--seed', '3']],
    ['?open=Screen_Shop', ['play', '--open', 'Screen_Shop']],
    ['?seconds=30&stats', ['play', '--seconds', '30', '--stats']],
    ['?set=Autopilot.GoShopping%3Dtrue&autopilot', ['--set', 'Autopilot.GoShopping=true', 'play', '--autopilot']],
    ['?set=A.B=1&set=C.D=2', ['--set', 'A.B=1', '--set', 'C.D=2', 'play']],
    // The values are the program's to check, as its command line's are.
    ['?seed=minus', ['play', '--seed', 'minus']],
  ];
  for (const [query, args] of cases) assert.deepStrictEqual(argsFromQuery(query), { args }, query);
});

test('options a page cannot take are named', () => {
  const cases = [
    ['?data-dir=/tmp', /does not take 'data-dir'/],
    ['?screenshot=x.png', /does not take 'screenshot'/],
    ['?record=x', /does not take 'record'/],
    ['?autopilot=1', /'autopilot' takes no value/],
    ['?seed', /'seed' takes a value/],
    ['?seed=', /'seed' takes a value/],
    ['?set=', /'set' takes Group.Field=VALUE/],
  ];
  for (const [query, error] of cases) {
    const result = argsFromQuery(query);
    assert.ok(result.error && error.test(result.error), `${query}: ${JSON.stringify(result)}`);
    assert.strictEqual(result.args, undefined, query);
  }
});
