import { expect, test } from 'vitest';
import { addDays, localToday } from '../../web/core/dates';
import { desktopDescribe, useDesktopProgram } from './support/desktop-program';
import { lineMaker } from './support/record-file';

// The real program starts on the home screen; the layouts and the Today list with its reminders
// and boards; a goat's page shows her reminders, and her trim dialog opens from it; a child's
// phone shows the kids' home.

function farm(today: string): string[] {
  const line = lineMaker('dt', `${addDays(today, -40)}T08:00:00.000Z`);
  const doe = (uid: string, name: string, birth: string) =>
    line('unit.add', { uid, kind: 'animal', species: 'goat', sex: 'F', name, birth, status: 'active', location: 'Barn' });
  return [
    line('farm.set', { name: 'Hillside Farm' }),
    line('terms.ok', { v: 1, by: 'Ann' }),
    line('person.set', { pid: 'amy', name: 'Amy', role: 'youth', active: true, color: '#3366cc' }),
    line('person.set', { pid: 'bo', name: 'Bo', role: 'youth', active: true, color: '#cc6633' }),
    line('chore.set', { cid: 'water', title: 'Water the goats', start: addDays(today, -30), assign: ['amy'], slot: 'am' }),
    line('chore.set', { cid: 'eggs', title: 'Collect eggs', start: addDays(today, -30), assign: ['bo'], slot: 'pm' }),
    line('chore.set', { cid: 'hay', title: 'Hay the horses', start: addDays(today, -30), slot: 'pm' }),
    line('chore.set', { cid: 'hens', title: 'Feed the hens', start: addDays(today, -30), assign: ['amy'], slot: 'pm' }),
    doe('a', 'Ann', addDays(today, -40)), doe('b', 'Bea', addDays(today, -40)), doe('c', 'Cat', addDays(today, -40)),
    doe('m', 'Mabel', addDays(today, -1200)),
    line('breed', { bid: 'b1', dam: 'm', sire: null, date: addDays(today, -145) }),
    line('unit.add', { uid: 'e1', kind: 'eggs', species: 'poultry', subtype: 'chicken', count: 12, birth: addDays(today, -17), name: 'Spring set', status: 'active' }),
  ];
}

desktopDescribe('the Today page in the desktop program', true, () => {
  const program = useDesktopProgram();

  test("the home screen's layouts, the Today list, a goat's reminders and her trim dialog, the kids' home", async () => {
    const today = localToday();
    program.plantRecords(farm(today));
    const session = await program.start();
    try {
      await session.resize(1240, 900);
      for (const layout of ['dash', 'lanes', 'time']) {
        const shown = await session.run<string>(`
          while (document.documentElement.dataset.ready !== '1') await new Promise((r) => setTimeout(r, 50));
          localStorage.setItem('wbq-home', ${JSON.stringify(layout)});
          location.hash = '#/animals';
          await new Promise((r) => setTimeout(r, 100));
          location.hash = '#/today';
          while (!document.querySelector('.today.home')) await new Promise((r) => setTimeout(r, 50));
          await new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r)));
          return document.querySelector('.today.home').className;`);
        expect(shown).toContain(layout);
        await program.screenshot(session, `/tmp/home-${layout}-desktop.png`);
      }

      // A check-off with a photo: the row of today's chore photos shows the picture.
      const filled = await session.run<string>(`
        const pages = await import(document.querySelector('script[src]').src);
        const canvas = document.createElement('canvas');
        canvas.width = 320;
        canvas.height = 240;
        const paint = canvas.getContext('2d');
        paint.fillStyle = '#3a7d44';
        paint.fillRect(0, 0, 320, 240);
        const photo = await pages.savePicture(canvas.toDataURL('image/jpeg'));
        await pages.appendEvents({ kind: 'chore.done', data: { cid: 'water', date: ${JSON.stringify(today)}, by: 'amy', photo } });
        for (let i = 0; i < 100; i++) {
          const img = document.querySelector('.hphotos img[data-pic]');
          if (img && img.complete && img.naturalWidth > 0) {
            img.scrollIntoView({ block: 'center' });
            return img.src.slice(0, 5);
          }
          await new Promise((r) => setTimeout(r, 50));
        }
        return 'not filled';`);
      expect(filled).toBe('data:');
      await program.screenshot(session, '/tmp/home-photos-desktop.png');

      await session.resize(420, 900);
      const phone = await session.run<string>(`
        location.hash = '#/animals';
        await new Promise((r) => setTimeout(r, 100));
        location.hash = '#/today';
        while (!document.querySelector('.today.home.phone')) await new Promise((r) => setTimeout(r, 50));
        await new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r)));
        return document.querySelector('.today.home').className;`);
      expect(phone).toContain('phone');
      await program.screenshot(session, '/tmp/home-phone-desktop.png');
      await session.resize(1240, 900);

      const headings = await session.run<string[]>(`
        localStorage.setItem('wbq-home', 'list');
        location.hash = '#/animals';
        await new Promise((r) => setTimeout(r, 100));
        location.hash = '#/today';
        while (!document.querySelector('.today:not(.home) .tsec')) await new Promise((r) => setTimeout(r, 50));
        return [...document.querySelectorAll('.today .tsec > h3')].map((h) => h.firstChild.textContent.trim()).filter((h) => h !== 'My chores' && h !== 'Chores');`);
      expect(headings).toEqual(['Late', 'Today', 'Bred - Due dates', 'Incubating', 'This week']);
      await program.screenshot(session, '/tmp/today-desktop.png');

      const rows = await session.run<number>(`
        location.hash = '#/animal/m';
        while (!document.querySelector('.prof .task')) await new Promise((r) => setTimeout(r, 50));
        return document.querySelectorAll('.prof .task').length;`);
      expect(rows).toBeGreaterThan(0);
      await program.screenshot(session, '/tmp/goat-page-desktop.png');

      const dialog = await session.run<string>(`
        [...document.querySelectorAll('.actbar button')].find((b) => b.textContent.includes('Hoof trim')).click();
        while (!document.querySelector('.modal')) await new Promise((r) => setTimeout(r, 50));
        return document.querySelector('.modal h2, .modal h3').textContent;`);
      expect(dialog).toContain('Hoof trim');
      await program.screenshot(session, '/tmp/goat-trim-desktop.png');

      const greeting = await session.run<string>(`
        document.querySelector('#mCancel')?.click();
        localStorage.setItem('wbq-device', JSON.stringify({ ...JSON.parse(localStorage.getItem('wbq-device') ?? '{}'), youth: true, person: 'amy' }));
        location.hash = '#/today';
        while (!document.querySelector('.youth h2')) await new Promise((r) => setTimeout(r, 50));
        await new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r)));
        return document.querySelector('.youth h2').textContent;`);
      expect(greeting).toContain('Hi Amy! 👋');
      await program.screenshot(session, '/tmp/kids-home-desktop.png');

      // Amy's chores of the day are checked off through the pages' own append: the all-done cheer with a celebration.
      const [cheer, scenes] = await session.run<[string, number]>(`
        const pages = await import(document.querySelector('script[src]').src);
        const at = new Date().toISOString();
        await pages.appendEvents(...['water', 'hens'].map((cid) => ({ kind: 'chore.done', data: { cid, date: ${JSON.stringify(today)}, at, by: 'amy', photo: null, note: '' } })));
        while (!document.querySelector('.cheerpop.big')) await new Promise((r) => setTimeout(r, 50));
        await new Promise((r) => setTimeout(r, 600));
        return [document.querySelector('.cheerpop.big').textContent, document.querySelectorAll('.bcel, .pigdive').length];`);
      expect(cheer).toContain('All done for today, Amy!');
      expect(scenes).toBe(1);
      await program.screenshot(session, '/tmp/kids-celebration-desktop.png');
      const again = await session.run<number>(`
        while (document.querySelector('.bcel, .pigdive')) await new Promise((r) => setTimeout(r, 100));
        return document.querySelectorAll('.youth h2 #yAgain').length;`);
      expect(again).toBe(1);

      // Each drawn scene at three beats in the program's own web view, for a person to look at.
      for (const [key, beats] of [['cow', [1700, 3500, 6000]], ['pig', [2500, 3550, 5200]], ['rabbit', [1500, 3900, 5600]]] as const) {
        let at = 0;
        // The scene is on screen once asked for; the beats after it are pictures for a person, timed
        // by the wall clock, so a busy machine may reach the last one after the scene has gone.
        const playing = await session.run<number>(`
          const pages = await import(document.querySelector('script[src]').src);
          pages.service('playCelebration')(${JSON.stringify(key)}, false);
          for (let i = 0; i < 100 && !document.querySelector('.bcel, .pigdive'); i++) await new Promise((r) => setTimeout(r, 20));
          return document.querySelectorAll('.bcel, .pigdive').length;`);
        expect(playing).toBe(1);
        for (const [i, beat] of beats.entries()) {
          await session.run(`await new Promise((r) => setTimeout(r, ${beat - at}));`);
          at = beat;
          await program.screenshot(session, `/tmp/kids-${key}-${i + 1}-desktop.png`);
        }
      }
    } finally {
      await session.close();
    }
  });
});
