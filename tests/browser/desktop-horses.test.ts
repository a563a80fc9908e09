import { expect, test } from 'vitest';
import { addDays, localToday } from '../../web/core/dates';
import { desktopDescribe, useDesktopProgram } from './support/desktop-program';
import { lineMaker } from './support/record-file';

// The real program draws a horse's care card, its boarding statement and its emergency card. (Under WebKitWebDriver the
// web view ignores window.print(), as WebKit does for every page run by automation.)

function farm(today: string): string[] {
  const line = lineMaker('dh', `${addDays(today, -40)}T08:00:00.000Z`);
  const month = today.slice(0, 7);
  return [
    line('farm.set', { name: 'Hillside Farm', address: '12 Creek Road\nMapleton', phone: '555-0100' }),
    line('terms.ok', { v: 1, by: 'Ann' }),
    line('unit.add', { uid: 'dusty', kind: 'animal', species: 'equine', status: 'active', name: 'Dusty', sex: 'W', breed: 'Quarter Horse', color: 'Bay', birth: `${Number(today.slice(0, 4)) - 12}${today.slice(4)}`, tag: '44' }),
    line('horse.set', { uid: 'dusty', board: { on: true, rate: 300, per: 'month', start: addDays(today, -70), includes: 'Stall, hay twice a day' }, turnout: 'Geldings',
      feed: [{ what: 'Hay', am: '2 flakes', pm: '3 flakes' }, { what: 'Senior feed', am: '3 lb' }], blanket: [{ below: 50, blanket: 'Sheet' }, { below: 30, blanket: 'Heavy' }],
      card: { owner: 'Ann Lee', ownerPhone: '555-0199', vet: 'Dr Ames', vetPhone: '555-0123', allergies: 'Penicillin' } }),
    line('horse.paper', { uid: 'dusty', id: 'cog', kind: 'coggins', number: 'A-1182', issued: addDays(today, -300), expires: addDays(today, 20) }),
    line('board.charge', { uid: 'dusty', id: 'c1', date: `${month}-01`, what: 'Farrier (passed on)', amount: 45 }),
    line('money.set', { mid: 'pay1', date: `${month}-01`, kind: 'income', category: 'boarding', amount: 300, uid: 'dusty', note: 'Check #1042', src: 'board' }),
  ];
}

desktopDescribe('the horse pages in the desktop program', true, () => {
  const program = useDesktopProgram();

  test('the horse care card, the monthly statement and the emergency card', async () => {
    const today = localToday();
    program.plantRecords(farm(today));
    const session = await program.start();
    try {
      const owed = await session.run<string>(`
        while (document.documentElement.dataset.ready !== '1') await new Promise((r) => setTimeout(r, 50));
        location.hash = '#/animal/dusty';
        while (!document.querySelector('.horsecard')) await new Promise((r) => setTimeout(r, 50));
        return document.querySelector('.horsecard').textContent;`);
      expect(owed).toContain('🐴 Horse care');
      expect(owed).toContain('Coggins #A-1182');
      expect(owed).toMatch(/owed/);
      await program.screenshot(session, '/tmp/horse-card-desktop.png');

      const statement = await session.run<string>(`
        location.hash = '#/boardstmt/' + encodeURIComponent('dusty|${today.slice(0, 7)}');
        while (!document.querySelector('.statement')) await new Promise((r) => setTimeout(r, 50));
        return document.querySelector('.statement').textContent;`);
      expect(statement).toContain('Boarding statement');
      expect(statement).toContain('Payment - thank you (Check #1042)-$300.00');
      expect(statement).toMatch(/Balance due|Credit/);
      await program.screenshot(session, '/tmp/horse-statement-desktop.png');

      const emergency = await session.run<string>(`
        location.hash = '#/horsecard/dusty';
        while (!document.querySelector('.eccard')) await new Promise((r) => setTimeout(r, 50));
        return document.querySelector('.eccard').textContent;`);
      expect(emergency).toContain('Quarter Horse · Bay · Gelding · 12 years · ID 44');
      expect(emergency).toContain('⚠ Allergies: Penicillin');
      await program.screenshot(session, '/tmp/horse-emergency-desktop.png');

    } finally {
      await session.close();
    }
  });
});
