// The manual's pictures: file name, page and what to do there (see manual-pictures.ts).
import { DEMO_KID_TWO } from './demo-farm';
import { click, settingsCard, type Shot } from './manual-pictures';

const dialog = "return document.querySelector('.modal .mbox') || document.querySelector('.modal');";
const openSettings = click('Open all');
const pause = 'await new Promise((r) => setTimeout(r, 700));';
/** A step that presses the first element matching `selector`. */
const press = (selector: string): string =>
  `{ const e = document.querySelector(${JSON.stringify(selector)}); if (!e) throw new Error('no ' + ${JSON.stringify(selector)}); e.click(); ${pause} }`;
/** A step that sets a field or choice and tells the page. */
const fill = (selector: string, value: string): string =>
  `{ const e = document.querySelector(${JSON.stringify(selector)}); if (!e) throw new Error('no ' + ${JSON.stringify(selector)});
     e.value = ${JSON.stringify(value)}; e.dispatchEvent(new Event('input', { bubbles: true })); e.dispatchEvent(new Event('change', { bubbles: true })); ${pause} }`;
/** Maya's project money on the Money page's entries. */
const mayasEntries = fill('select[data-mf="who"]', 'p-maya');
/** A kid's problem report: a fence down by the gate, today. */
const kidProblem = click('⚠ Report a problem') + press('[data-pk="fence"]') + press('[data-pu="today"]') +
  fill('#prWhere', 'North pasture gate') + fill('#prNote', 'Two boards are down and the goats can get out');

export const MANUAL_SHOTS: readonly Shot[] = [
  // First: the pop-up of the problem a kid reported comes once; "Later" puts it aside for the other pictures.
  {
    name: 'problem-popup.jpg', route: '#/today', kind: 'dialog',
    steps: "for (let i = 0; i < 100 && !document.querySelector('.probpop'); i++) await new Promise((r) => setTimeout(r, 100)); return true;",
    part: "return document.querySelector('.probpop .mbox');", after: click('Later'),
  },
  { name: 'home-dashboard.jpg', route: '#/today', kind: 'pc', storage: { 'wbq-home': 'dash' } },
  { name: 'home-lanes.jpg', route: '#/today', kind: 'pc', storage: { 'wbq-home': 'lanes' } },
  { name: 'home-timeline.jpg', route: '#/today', kind: 'pc', storage: { 'wbq-home': 'time' } },
  { name: 'phone-home.jpg', route: '#/today', kind: 'phone', storage: { 'wbq-home-phone': 'home', 'wbq-home': 'dash' } },
  { name: 'animals.jpg', route: '#/animals', kind: 'pc' },
  { name: 'add.jpg', route: '#/add', kind: 'pc' },
  { name: 'animal.jpg', route: '#/animal/u-daisy', kind: 'pc' },
  { name: 'chores.jpg', route: '#/chores', kind: 'pc' },
  { name: 'chore-library.jpg', route: '#/chores', kind: 'pc', steps: click('📚 Library') },
  { name: 'chore-form.jpg', route: '#/chores', kind: 'dialog', steps: click('+ New chore'), part: dialog },
  { name: 'board-person.jpg', route: '#/board', kind: 'pc', steps: click('By person') },
  { name: 'board-grid.jpg', route: '#/board', kind: 'pc', steps: click('Assign (grid)') },
  { name: 'production.jpg', route: '#/production', kind: 'pc' },
  { name: 'feed.jpg', route: '#/feed', kind: 'pc' },
  { name: 'money.jpg', route: '#/money', kind: 'pc' },
  { name: 'money-items.jpg', route: '#/money', kind: 'dialog', steps: click('⚙ Items'), part: dialog },
  { name: 'money-out.jpg', route: '#/money', kind: 'dialog', steps: click('+ Money out'), part: dialog },
  { name: 'money-entries.jpg', route: '#/money/entries', kind: 'pc', steps: mayasEntries },
  { name: 'money-receipt.jpg', route: '#/money/entries', kind: 'pc', steps: mayasEntries + press('[data-photo]') + pause },
  { name: '4h-projects.jpg', route: '#/records', kind: 'pc' },
  { name: '4h-book.jpg', route: '#/records', kind: 'pc', steps: press('[data-ytab="book"]') + fill('#ybProject', 'prj-maya') },
  // The parent PC saves last month's snapshot a little while after it starts; the picture waits for it.
  {
    name: 'snapshot.jpg', route: '#/production', kind: 'pc',
    steps: "for (let i = 0; i < 300 && !document.querySelector('a[href^=\"#/production/snap-\"]'); i++) await new Promise((r) => setTimeout(r, 100));" +
      press('a[href^="#/production/snap-"]'),
  },
  { name: 'settings-alerts.jpg', route: '#/settings', kind: 'card', steps: openSettings, part: settingsCard('Phone alerts') },
  { name: 'settings-celebrations.jpg', route: '#/settings', kind: 'card', steps: openSettings, part: settingsCard('Cheers on this device') },
  { name: 'settings-sync.jpg', route: '#/settings', kind: 'card', steps: openSettings, part: settingsCard('Sync phones + PC') },
  { name: 'settings-devices.jpg', route: '#/settings', kind: 'card', steps: openSettings, part: settingsCard('Devices') },
  { name: 'settings-device.jpg', route: '#/settings', kind: 'card', steps: openSettings, part: settingsCard('This device') },
  { name: 'kid-home.jpg', route: '#/today', kind: 'phone', kids: true },
  {
    name: 'kid-eggs.jpg', route: '#/today', kind: 'phone', kids: DEMO_KID_TWO,
    steps: `document.querySelector('.chcard[data-cid="c-eggs"] .chdone').click(); await new Promise((r) => setTimeout(r, 700)); return true;`,
  },
  { name: 'kid-photo-form.jpg', route: '#/today', kind: 'phone', kids: true, steps: click('📷 Send a picture') },
  {
    name: 'kid-photo-ear.jpg', route: '#/today', kind: 'phone', kids: DEMO_KID_TWO,
    steps: click('📷 Send a picture') + press('[data-spk="tag"]') + fill('#spUnit', 'u-pepper') + fill('#spTag', 'R12'),
  },
  {
    name: 'kid-photos-card.jpg', route: '#/today', kind: 'phone', kids: true,
    steps: "document.querySelector('.mysubs').scrollIntoView({ block: 'center' }); await new Promise((r) => setTimeout(r, 1200)); return true;",
  },
  { name: 'kid-problem.jpg', route: '#/today', kind: 'phone', kids: true, steps: kidProblem },
  { name: 'kid-camera.jpg', route: '#/today', kind: 'phone', kids: true, steps: kidProblem + press('#prCam') + pause },
];
