//X7A

// The effect bank. The "sfx" table of effects.es moves the particles, by their effect's Func.
Root
{
	// A ring of sparks where a piece lands.
	Effect = "landing"
	{
		Texture = "../games/1/effect/spark"
		Func = 1
		Lifetime = 550
		MaxParticles = 24
		Frequency = 5
		ActiveTime = 150
	}

	// A rising column. The debug inspector plays it too.
	Effect = "sfx_win_Straight"
	{
		Texture = "../games/1/effect/spark"
		Func = 2
		Lifetime = 900
		MaxParticles = 24
		Frequency = 40
		ActiveTime = 800
	}
}
