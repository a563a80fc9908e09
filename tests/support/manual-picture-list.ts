// The manual's pictures: file name, page and what to do there (see manual-pictures.ts).
import { DEMO_KID_TWO } from './demo-farm';
import { click, settingsCard, type Shot } from './manual-pictures';

const dialog = "return document.querySelector('.modal .mbox') || document.querySelector('.modal');";
const openSettings = click('Open all');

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
  { name: '4h-projects.jpg', route: '#/records', kind: 'pc' },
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
];
