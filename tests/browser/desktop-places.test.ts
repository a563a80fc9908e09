import { expect, test } from 'vitest';
import { join } from 'node:path';
import { desktopDescribe, useDesktopProgram } from './support/desktop-program';
import { PLACES_FARM } from './fixtures/places-farm';

// The real program on a seeded farm: the page of one place and the Locations list.

const showAndRead = (route: string, ready: string, read: string): string => `
  location.hash = ${JSON.stringify(route)};
  for (let i = 0; i < 200 && !document.querySelector(${JSON.stringify(ready)}); i++) await new Promise((r) => setTimeout(r, 50));
  // Let the window paint the page before it is photographed.
  await new Promise((r) => setTimeout(r, 1500));
  return [...document.querySelectorAll(${JSON.stringify(read)})].map((e) => e.textContent.trim());
`;

desktopDescribe('places in the desktop program', true, () => {
  const program = useDesktopProgram();
  const shot = (name: string) => join(process.env.BARNLOW_SHOT_DIR ?? program.dataHome, name);

  test('a place page and the Locations list of a seeded farm', async () => {
    program.plantRecords(PLACES_FARM);
    const session = await program.start();
    try {
      const cards = await session.run<string[]>(showAndRead('#/loc/Barn', '#placePg', '#placePg .card h2'));
      expect(cards).toEqual(['Inside Barn', 'Here now 1 head', 'Chores here', 'Moves']);
      await program.screenshot(session, shot('places-desktop-barn.png'));
      const tiles = await session.run<string[]>(showAndRead('#/locations', '#locPg .locTile', '#locPg .locTile > h2'));
      expect(tiles).toEqual(['📍 Barn 2 head · 🐐×2', '📍 Coop 12 head · 🐔×12', '📍 Farm 10 head · 🐑×10 ⚠ 1', 'No location 1 head']);
      await program.screenshot(session, shot('places-desktop-locations.png'));
    } finally {
      await session.close();
    }
  });
});
