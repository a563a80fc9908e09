import { expect, test } from 'vitest';
import { existsSync } from 'node:fs';
import { join } from 'node:path';
import { desktopDescribe, useDesktopProgram } from './support/desktop-program';
import { CHORE_FARM, line } from './fixtures/chores-farm';
import { localToday } from '../../web/core/dates';

// The real program: a chore checked off with a photo from WebKit's stand-in camera, then a
// running step timer's bar under the header and its ring. The list is mounted in the page frame
// by this test until the Today and Chores pages draw it.

const MAIN = `const main = await import(document.querySelector('script[src]').src);`;
const MOUNT = `${MAIN}
  while (document.documentElement.dataset.ready !== '1') await new Promise((r) => setTimeout(r, 50));
  localStorage.setItem('wbq-device', JSON.stringify({ person: 'mom' }));
  main.registerPage('choresPage', (shell) => {
    shell(main.todayChoreList(main.appState, 'mom', main.cardContext(main.appState, false)), 'chores');
    main.wireChoreList(document.querySelector('main'), 'mom');
  });
  location.hash = '#/chores';
  while (!document.querySelector('.chlist')) await new Promise((r) => setTimeout(r, 50));`;

desktopDescribe('chores in the desktop program', true, () => {
  const program = useDesktopProgram();

  test('a check-off with a photo, then a timer bar and its ring', async () => {
    const today = localToday();
    const now = Date.now();
    const at = new Date(now).toISOString();
    program.plantRecords([
      ...CHORE_FARM,
      // The first step of the garden chore was ticked a moment ago on another PC.
      line('chore.step', { cid: 'garden', date: today, sid: 's1', by: 'mom' }, at, 'pc-other'),
    ]);
    const session = await program.start(['--mock-camera']);
    try {
      await session.run(MOUNT);
      await session.run(`
        document.querySelector('.chcard[data-cid="trough"] .chdone').click();
        while (!document.querySelector('video.bc-view')?.videoWidth) await new Promise((r) => setTimeout(r, 50));
        await new Promise((r) => setTimeout(r, 800));
        document.querySelector('.bshot').click();
        while (!document.querySelector('#cdPhoto img')) await new Promise((r) => setTimeout(r, 50));
      `);
      await program.screenshot(session, '/tmp/chores-form-desktop.png');
      const photo = await session.run<string>(`${MAIN}
        document.getElementById('mSave').click();
        while (!main.appState.choreDone.get('trough|${today}')) await new Promise((r) => setTimeout(r, 50));
        while (!document.querySelector('.chcard[data-cid="trough"].isdone')) await new Promise((r) => setTimeout(r, 50));
        return main.appState.choreDone.get('trough|${today}').photo;
      `);
      expect(existsSync(join(program.dataFolder, 'photos', `${photo}.jpg`))).toBe(true);
      // Its step timer arrives from that PC now, ending 20 s later: however long the start and the
      // check-off took on a busy machine, the bar is seen running.
      const bar = await session.run<{ gap: number; text: string }>(`${MAIN}
        const at = new Date().toISOString();
        await main.mergeEvents([{ id: 'cx-timer', at, dev: 'pc-other', kind: 'chore.timer',
          data: { cid: 'garden', date: '${today}', sid: 's1', end: Date.now() + 20_000, msg: 'Turn the water off', by: 'mom', next: 's2' } }]);
        while (!document.getElementById('timerBar')) await new Promise((r) => setTimeout(r, 50));
        const bar = document.getElementById('timerBar');
        return { gap: Math.round(bar.getBoundingClientRect().top - document.querySelector('header.top').getBoundingClientRect().bottom), text: bar.textContent };
      `);
      expect(bar.gap).toBe(6);
      expect(bar.text).toContain('Fill the tank');
      await program.screenshot(session, '/tmp/chores-timer-bar-desktop.png');
      const ring = await session.run<string>(`
        while (!document.getElementById('timerRing')) await new Promise((r) => setTimeout(r, 100));
        return document.querySelector('#timerRing h2').textContent;
      `);
      expect(ring).toBe('⏰ Turn the water off');
      await program.screenshot(session, '/tmp/chores-ring-desktop.png');
      await session.run(`document.querySelector('[data-ring="done"]').click();
        while (document.getElementById('timerRing') || document.getElementById('timerBar')) await new Promise((r) => setTimeout(r, 50));`);
    } finally {
      await session.close();
    }
  });
});
